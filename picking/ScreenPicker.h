#pragma once

#include "ColourPicker.h"

class QPointF;

namespace tinctara {

// Picks a colour from the screen where the program may read it (X11): the pointer becomes a
// cross everywhere, the colour under it is hovered, a left click takes that colour, and Esc or
// the right button gives up and leaves everything as it was.
class ScreenPicker : public ColourPicker {
    Q_OBJECT
public:
    // The grabber holds the pointer and the keys while the pick lasts; the picker is its child.
    explicit ScreenPicker(QWidget &grabber);

    void start() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The colour of the device pixel under the pointer, which an event saw at the global
    // position (in device-independent pixels).
    static QColor colourAt(QPointF globalPosition);
    // Gives the pointer and the keys back, ends the hover and lets the picker go: all before
    // the pick's end is told, so that what follows it finds everything as it was.
    void release();

    // The picker's parent, so it outlives the picker.
    QWidget *const grabber_;
};

} // namespace tinctara
