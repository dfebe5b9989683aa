#pragma once

#include "ColourTransfer.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace tinctara {

// Reads the colour another X client offers in a selection (the clipboard, or the data of a drag
// dropped here) without blocking the event loop: Qt's own clipboard waits in place for every
// answer, up to 5 s each, and first asks for the whole list of targets, then one round trip
// per target in it. This asks for application/x-color and for text alone, and answers by the
// bound. An x-color that is only text, from an owner that gives its text under every target,
// gives way to the text.
class X11ColourReading : public QObject, public QAbstractNativeEventFilter {
public:
    // The requestor that asks for a window of the reading's own.
    static constexpr uint32_t OwnWindow = 0;

    // Starts reading the selection where Qt's platform is X11 and another client owns it; false
    // elsewhere. The owner's answers come to the requestor window. The answer comes once; the
    // reading goes with the context.
    static bool start(const char *selection, uint32_t requestor, QObject *context,
                      ColourAnswer answer);

    ~X11ColourReading() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    // One target asked for, with the property its data comes in and how its bytes hold a
    // colour. All are asked at once: a drag's source may let its data go once the drop is
    // over, before a second question would reach it.
    struct Step {
        // The bytes and the format, 8, 16 or 32, that the property was written in.
        using Reader = std::optional<HandedColour> (*)(const QByteArray &bytes, uint8_t format);
        Step(uint32_t target, uint32_t property, Reader read, bool endsWhenGiven)
            : target(target), property(property), read(read), endsWhenGiven(endsWhenGiven) {}

        uint32_t target;
        uint32_t property;
        Reader read;
        // A text given ends the reading, colour or not; a bad x-color leaves the text to ask.
        bool endsWhenGiven;
        bool done = false;
        bool given = false;
        bool incremental = false;
        QByteArray bytes;
        uint8_t format = 8;
    };

    X11ColourReading(xcb_connection_t *connection, uint32_t selection, uint32_t requestor,
                     QObject *context, ColourAnswer answer);
    Step *stepWithProperty(uint32_t property);
    void takeNotify(uint32_t target, uint32_t property);
    void takeIncrementalPart(Step &step);
    void endStep(Step &step, bool given);
    // Answers once every step before the first that decides has ended.
    void decide();
    void end(std::optional<HandedColour> colour);

    xcb_connection_t *connection_;
    uint32_t selection_;
    uint32_t window_;
    bool ownWindow_;
    uint32_t incrType_ = 0;
    std::vector<Step> steps_;
    ColourAnswer answer_;
    QTimer bound_;
};

} // namespace tinctara
