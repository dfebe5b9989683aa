#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QPointF;

namespace tinctara {

class ColourSwatch;
class Form1;

// Picks a colour from the screen where the program may read it (X11): the pointer becomes a
// cross everywhere, the input swatch previews the pixel under it, a left click takes that
// colour, and Esc or the right button gives up and leaves everything as it was.
class ScreenPicker : public QObject {
    Q_OBJECT
public:
    // The picker lives until the pick ends.
    static void start(Form1 &window, ColourSwatch &inputSwatch);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScreenPicker(Form1 &window, ColourSwatch &inputSwatch);
    // The colour of the device pixel under the pointer, which an event saw at the global
    // position (in device-independent pixels).
    static QColor colourAt(QPointF globalPosition);
    void finish();

    QPointer<Form1> window_;
    QPointer<ColourSwatch> swatch_;
};

} // namespace tinctara
