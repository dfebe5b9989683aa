#pragma once

#include "ColourPicker.h"
#include "X11Screen.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QImage>
#include <QPoint>
#include <QTimer>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QScreen;

namespace tinctara {

class Magnifier;
class X11Grabs;
class X11Keys;

// Picks a colour from the screen where the program may read it (X11): the pointer becomes a cross
// everywhere, a magnifier beside it shows the device pixels around it and the colour under it is
// hovered; a left click, Return, Enter or Space takes that colour, C or Ctrl+C takes it and asks
// for it on the clipboard too, Shift with a click, Return, Enter or Space takes it as a sample and
// goes on, the arrow keys move the pointer by one device pixel (with Shift by ten), + and - or the
// digits 1 to 5 choose the square whose mean in linear light is the colour (remembered for the next
// pick), the wheel, Ctrl++ and Ctrl+- zoom, and Esc or the right button ends the pick and leaves
// everything as it was, but for the samples taken. Under X11 the pointer, the keys and the pixels
// are the X server's own, in device pixels; elsewhere (the offscreen platform) the grabber's events
// and Qt's screen. Nothing of the pick's own stands between the screen and a read: not the
// magnifier, not the grabber's preview, not the swatch menu that started it, which are gone before
// the read.
class ScreenPicker : public ColourPicker, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // The picker is the grabber's child; on the offscreen platform the grabber holds the
    // pointer and the keys while the pick lasts.
    explicit ScreenPicker(QWidget &grabber);
    ~ScreenPicker() override;

    void start() override;
    bool chooseSampleSide(int side) override;
    void stop() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // How a take ends: the pick with the colour, the same asking for the clipboard too, or
    // neither, the colour a sample and the pick going on.
    enum class Take { Plain, Copy, Sample };

    void startOnX11();
    // Both grabs, tried again for a moment while another program still holds one: a pick
    // started from a desktop shortcut begins while the desktop holds the keys.
    void grab();
    void startOnGrabber();
    // The latest pointer position, shown once the events already waiting are handled.
    void follow(RootPoint place);
    void refresh();
    // The grabber's device pixels while it is shown: it shows the preview of the hovered colour.
    QRect previewArea() const;
    // Whether the device pixels lie on the grabber's preview.
    bool onPreview(QRect area) const;
    void endHover();
    // Windows were uncovered: reads wait a moment for them to repaint.
    void uncovered();
    // Takes the magnifier and the preview off the pixels at the place; true when the screen may
    // be read there now, else a refresh comes when it may.
    bool readyToRead();
    void key(int key, Qt::KeyboardModifiers modifiers);
    void chooseSide(int side);
    // The pixels around the place, device pixels, or why the screen cannot be read.
    std::variant<QImage, PickFailure> pixelsAround(RootPoint place) const;
    // A monitor of the program's own X screen: its device pixels, and Qt's screen for it, on
    // which the magnifier is shown.
    struct Monitor {
        QRect device;
        QScreen *screen;
    };
    // The monitor that holds the device point, if any.
    const Monitor *monitorHolding(QPoint device) const;
    // The device pixels a sample at the place is clipped to: its monitor, or its X screen's root.
    QRect screenOf(RootPoint place) const;
    // The colour of a sample at the place, from the pixels around it.
    QColor sampleOf(const QImage &pixels, RootPoint place) const;
    PickSpot spotOf(RootPoint place) const;
    void take(Take how);
    void fail(PickFailure reason);
    // Gives the pointer and the keys back, removes the magnifier, ends the hover and lets the
    // picker go: all before the pick's end is told, so that what follows it finds everything
    // as it was.
    void release();

    // The picker's parent, so it outlives the picker.
    QWidget *const grabber_;
    xcb_connection_t *connection_ = nullptr;
    xcb_window_t ownRoot_ = XCB_NONE;
    std::unique_ptr<X11Grabs> grabs_;
    std::unique_ptr<X11Keys> keys_;
    std::unique_ptr<Magnifier> magnifier_;
    // Found as the pick starts.
    std::vector<Monitor> monitors_;
    // Where the pointer is: its X screen's root (none off X11) and its device position there.
    RootPoint place_;
    QTimer refreshSoon_;
    QDeadlineTimer settled_;
    // Until when a grab another program holds is tried again.
    QDeadlineTimer grabPatience_;
    // A take asked for while the screen settles, and how it ends.
    std::optional<Take> takeAsked_;
    // The side of the sample's square; one chosen before the start holds over the remembered.
    int side_ = 0;
    // A keyboard step or a new square waits to be shown, and its readout told at once.
    bool stepped_ = false;
    bool hovering_ = false;
    bool running_ = false;
};

} // namespace tinctara
