#pragma once

#include "MagnifierVoice.h"
#include "model/Rgb.h"

#include <QImage>
#include <QWidget>

class QScreen;

namespace tinctara {

// The frame around the centre pixel: a colour that stands out against that pixel.
Rgb CentreFrameColour(Rgb centre);

// A small window beside the pointer during a pick: the device pixels around the pointer,
// magnified without smoothing, a frame around the square of the sample (the pixel under the
// pointer, or the mean of a square around it), and the readout of the sample's colour, the
// pointer's position and the square's side. It stays above every window, takes neither
// focus nor input, and is placed so that it never covers the pixels it shows. Assistive
// technologies are told its name and readout (MagnifierVoice).
class Magnifier : public QWidget {
    Q_OBJECT
public:
    Magnifier();

    // Shows the pixels (MagnifierSpan square, device pixels) around the pointer (device
    // pixels) on the screen given, beside the pointer within the monitor (device pixels); the
    // pace says how soon a screen reader is told the readout.
    void showPixels(const QImage &pixels, QPoint pointer, QRect monitor, QScreen *screen,
                    ReadoutPace pace = ReadoutPace::Motion);
    // The wheel: so many notches larger (positive) or smaller.
    void zoomBy(int notches);
    int zoom() const { return zoom_; }
    // The side of the square whose mean is the sample, one of SampleSides.
    void setSampleSide(int side);
    int sampleSide() const { return side_; }
    // The sample's colour: the mean of the square's pixels that lie on the monitor.
    Rgb sample() const;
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
    int side_;
    QImage pixels_;
    QPoint pointer_;
    QRect monitor_;
    MagnifierVoice voice_;
};

} // namespace tinctara
