/*
 * Averages the sample square straight out of the magnifier's image, giving LinearMean the image's
 * corner and the square in the same device coordinates.
 */
#include "SampleMean.h"

#include "MagnifierGeometry.h"
#include "model/AreaMean.h"

namespace tinctara {

Rgb SampleMean(const QImage &shown, QPoint pointer, int side, QRect screen) {
    // The cast below reads whole 32-bit pixels, so an image in another format is converted first.
    const QImage pixels =
        shown.format() == QImage::Format_RGB32 || shown.format() == QImage::Format_ARGB32
            ? shown
            : shown.convertToFormat(QImage::Format_RGB32);
    const QPoint origin = ShownPixels(pointer).topLeft();
    const QRect area = SampleArea(pointer, side, screen);
    return LinearMean({reinterpret_cast<const std::uint32_t *>(pixels.constBits()),
                       static_cast<int>(pixels.bytesPerLine() / 4), origin.x(), origin.y(),
                       pixels.width(), pixels.height()},
                      {area.left(), area.top(), area.width(), area.height()});
}

} // namespace tinctara
