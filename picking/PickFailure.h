#pragma once

namespace tinctara {

// Why a pick gave no colour, for the window to put into words.
struct PickFailure {
    enum Reason {
        NoPortal,         // no session bus, no portal on it, or a portal that refused the request
        NoAnswer,         // the portal did not take the request within the timeout
        NoColour,         // the portal ended the request without a colour
        GrabRefused,      // another program holds the pointer or the keys
        ScreenUnreadable, // the X server refused the screen's pixels
        DepthUnmapped,    // the screen's pixels, of the depth given, hold their colours in a way
                          // not known
    };

    // A reason alone, as most failures are told.
    PickFailure(Reason why, int ofDepth = 0) : reason(why), depth(ofDepth) {}
    bool operator==(const PickFailure &) const = default;

    Reason reason;
    // The screen's depth in bits, for DepthUnmapped.
    int depth;
};

} // namespace tinctara
