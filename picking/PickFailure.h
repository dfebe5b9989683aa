#pragma once

namespace tinctara {

// Why a pick gave no colour, for the window to put into words.
enum class PickFailure {
    NoPortal,         // no session bus, no portal on it, or a portal that refused the request
    NoAnswer,         // the portal did not take the request within the timeout
    NoColour,         // the portal ended the request without a colour
    GrabRefused,      // another program holds the pointer or the keys
    ScreenUnreadable, // the X server refused the screen's pixels, or gives them in a form not read
};

} // namespace tinctara
