#pragma once

#include "model/Rgb.h"

#include <QImage>
#include <QWidget>

class QScreen;

namespace tinctara {

// The frame around the centre pixel: a colour that stands out against that pixel.
Rgb CentreFrameColour(Rgb centre);

// A small window beside the pointer during a pick: the device pixels around the pointer,
// magnified without smoothing, a frame around the one under the pointer, and its RRGGBB and
// 24-bit value as the window's boxes write them. It stays above every window, takes neither
// focus nor input, and is placed so that it never covers the pixels it shows.
class Magnifier : public QWidget {
    Q_OBJECT
public:
    Magnifier();

    // Shows the pixels (MagnifierSpan square, device pixels) around the pointer (device
    // pixels) on the screen given, beside the pointer within the monitor (device pixels).
    void showPixels(const QImage &pixels, QPoint pointer, QRect monitor, QScreen *screen);
    // The wheel: so many notches larger (positive) or smaller.
    void zoomBy(int notches);
    int zoom() const { return zoom_; }
    // The magnified picture with its frame, in device pixels, as painted.
    QImage picture() const;
    // Whether the magnifier is on the screen over any of the area (device pixels).
    bool covers(QRect area) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The size and place for the zoom and the pointer.
    void place();
    int captionHeight() const;
    int captionWidth() const;

    int zoom_;
    QImage pixels_;
    QPoint pointer_;
    QRect monitor_;
};

} // namespace tinctara
