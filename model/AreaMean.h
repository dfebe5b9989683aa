#pragma once

#include "Rgb.h"

#include <cstdint>

namespace tinctara {

// A rectangle of device pixels; empty when either side is 0.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect &, const PixelRect &) = default;
};

// Device pixels packed as 0x??RRGGBB (the top byte ignored), row after row, stride values
// apart; the first is the device pixel at origin (originX, originY) and the rows hold width
// and height of them.
struct PackedPixels {
    const std::uint32_t *first = nullptr;
    int stride = 0;
    int originX = 0;
    int originY = 0;
    int width = 0;
    int height = 0;
};

// The square of side device pixels centred on (x, y), clipped to the screen: what of it lies on
// the screen. The side is odd, so the pixel under the pointer is the centre.
PixelRect SampleSquare(int x, int y, int side, PixelRect screen);

// The mean colour of the pixels in the area, in linear light: each component decoded from sRGB,
// averaged, encoded again and rounded to the nearest 8-bit value, as the eye sees the area from
// afar. Pixels of the area that the packed ones do not hold count for nothing; an area that
// holds none gives black.
Rgb LinearMean(const PackedPixels &pixels, PixelRect area);

} // namespace tinctara
