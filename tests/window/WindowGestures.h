#pragma once

// Gestures of the user that take more than one input event, for tests that work on any
// window size: a paste through the clipboard, the thumb of a slider, a free spot of the
// background, a click through the platform, and resizing with a layout pass at the new size.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QLineEdit;
class QSlider;
class QWidget;

namespace tinctara::test {

// Puts the text on the clipboard and pastes it with Ctrl+V, over the whole old text when
// replacing, else at the cursor.
void PasteInto(QLineEdit *box, const QString &text, bool replacing = true);

// The text with a NUL put in at nulAt, unless that is -1: what only a paste brings into a box.
QString WithNulAt(const char16_t *text, qsizetype nulAt);

// Where the slider's thumb is drawn, in the slider's pixels.
QRect SliderThumb(const QSlider *slider);

// A point inside the control that its style gives to no part of it: beside a slider's groove
// and thumb, or beside a check box's indicator and text. None when the control has no such spot.
std::optional<QPoint> InactiveSpot(const QWidget *control);

// A left click at that point of the widget as the platform delivers it: to the window, which
// passes the press to whatever lies under it.
void RealClick(QWidget *target, QPoint at);

// A point of the window where no control lies, if one can be found.
std::optional<QPoint> BackgroundPoint(const QWidget &window);

// Gives the window the client size and lays it out there by clicking its background. The old
// layout covers most of a much smaller window, so shrinking goes in steps small enough to
// leave a strip of background free each time. False when no free spot could be found.
bool ResizeAndLayOut(QWidget &window, QSize clientSize);

} // namespace tinctara::test
