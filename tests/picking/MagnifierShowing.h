#pragma once

#include "picking/Magnifier.h"

#include <QImage>

namespace tinctara::test {

// The magnifier beside a pointer in the middle of a monitor, over pixels all of one colour.
inline void ShowColour(Magnifier &magnifier, QRgb colour, ReadoutPace pace = ReadoutPace::Motion) {
    QImage pixels(15, 15, QImage::Format_RGB32);
    pixels.fill(colour);
    magnifier.showPixels(pixels, {400, 300}, {0, 0, 1920, 1080}, nullptr, pace);
}

} // namespace tinctara::test
