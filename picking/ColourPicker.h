#pragma once

#include "PickFailure.h"

#include <QColor>
#include <QObject>
#include <QPoint>

class QWidget;

namespace tinctara {

// Where a sample was taken: its device position on its X screen's root, the monitor that holds
// it (1 for the first) where there are several, else 0, and the side of the square whose mean
// it is.
struct PickSpot {
    QPoint at;
    int monitor = 0;
    int side = 1;
};

// Lets the user pick a colour from the screen. A pick ends in exactly one of picked, cancelled
// or failed; the picker deletes itself once the pick has ended.
class ColourPicker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    // The side of the square whose mean the pick takes, in place of the one remembered, before
    // start; false for a picker that takes single pixels only (the portal's).
    virtual bool chooseSampleSide(int) { return false; }
    // Ends a pick that takes samples (Shift with a take) as Esc does; what was sampled stays.
    virtual void stop() {}

signals:
    void picked(const QColor &colour);
    void cancelled();
    void failed(PickFailure reason);
    // Told just before picked when the user asked for the colour on the clipboard too.
    void copyAsked(const QColor &colour);
    // A picker that reads the screen itself shows the colour under the pointer while it
    // follows it, and says when that showing ends.
    void hovered(const QColor &colour);
    void hoverEnded();
    // A sample taken while the pick goes on (Shift with a click, Return or Space), with where.
    void sampled(const QColor &colour, const tinctara::PickSpot &spot);
};

// The picker the platform allows: where the program may read the screen (X11), one that follows
// the pointer and holds its grabs on the widget given, which may show the hovered colour (over
// that widget the hover ends, so that its own colour is read); on Wayland the desktop portal's.
ColourPicker *NewColourPicker(QWidget &grabber);

} // namespace tinctara
