/*
 * Averages a block of screen pixels into one colour by summing linear light. SampleSquare clips a
 * square to the screen, and LinearMean clips its area again to the pixels held; both go through
 * Intersection and keep no state.
 */
#include "AreaMean.h"

#include "SrgbTransfer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace tinctara {
namespace {

PixelRect Intersection(PixelRect a, PixelRect b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    // Rectangles that only touch share no pixel; the all-zero result lets LinearMean test the
    // width alone.
    if (right <= left || bottom <= top) {
        return {};
    }
    return {left, top, right - left, bottom - top};
}

int Encoded(double linear) {
    return static_cast<int>(std::lround(std::clamp(SrgbEncoded(linear), 0.0, 1.0) * 255));
}

} // namespace

// With side 15 the reach is 7, so x = 100 spans 93 to 107.
PixelRect SampleSquare(int x, int y, int side, PixelRect screen) {
    const int reach = side / 2;
    return Intersection({x - reach, y - reach, side, side}, screen);
}

Rgb LinearMean(const PackedPixels &pixels, PixelRect area) {
    const PixelRect held =
        Intersection(area, {pixels.originX, pixels.originY, pixels.width, pixels.height});
    if (held.width == 0) {
        return {};
    }
    // The table keeps the 15 x 15 square's 675 decodings to look-ups.
    const std::array<double, 256> &linear = LinearComponents();
    double red = 0;
    double green = 0;
    double blue = 0;
    for (int y = held.top; y < held.top + held.height; ++y) {
        // Widening before the product keeps a large row offset from overflowing int.
        const std::uint32_t *row =
            pixels.first + static_cast<std::ptrdiff_t>(y - pixels.originY) * pixels.stride;
        for (int x = held.left; x < held.left + held.width; ++x) {
            const std::uint32_t value = row[x - pixels.originX];
            red += linear[(value >> 16) & 0xff];
            green += linear[(value >> 8) & 0xff];
            blue += linear[value & 0xff];
        }
    }
    // Dividing by the pixels held, not the area asked for, keeps clipping from darkening the mean.
    // One black and one white pixel average 0.5, which encodes to 188.
    const double count = static_cast<double>(held.width) * held.height;
    return {Encoded(red / count), Encoded(green / count), Encoded(blue / count)};
}

} // namespace tinctara
