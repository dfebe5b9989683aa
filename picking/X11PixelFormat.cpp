/*
 * Turns raw image bytes into colour components: BytesPerLine gives the step between rows, PixelAt
 * assembles a pixel value and MaskedColour splits it. Mappable must hold first, as the divisions
 * by pad and mask are unchecked.
 */
#include "X11PixelFormat.h"

#include <bit>

namespace tinctara {
namespace {

// A mask of one run of bits, at least one.
bool OneRun(uint32_t mask) {
    // Shifted down, one run plus one is a power of two: 0xF800 gives 0x1F + 1 = 0x20. The 64-bit 1
    // keeps a full mask from wrapping to 0.
    return mask != 0 && std::has_single_bit((mask >> std::countr_zero(mask)) + 1ULL);
}

// The component under the mask, rounded from its own bits to 8.
int Component(uint32_t pixel, uint32_t mask) {
    const int shift = std::countr_zero(mask);
    const uint64_t most = mask >> shift;
    const uint64_t value = (pixel & mask) >> shift;
    // Adding half of most rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132.
    return static_cast<int>((value * 255 + most / 2) / most);
}

} // namespace

bool Mappable(const X11PixelFormat &format) {
    const int bits = format.bitsPerPixel;
    if ((bits != 8 && bits != 16 && bits != 24 && bits != 32) || format.depth > bits ||
        format.scanlinePad <= 0 || format.scanlinePad % 8 != 0) {
        return false;
    }
    return !format.masked ||
           (OneRun(format.redMask) && OneRun(format.greenMask) && OneRun(format.blueMask));
}

int BytesPerLine(const X11PixelFormat &format, int width) {
    const int pad = format.scanlinePad;
    // Rounds up to whole pads: 3 pixels of 24 bits at pad 32 take 72 bits, padded to 96, so 12
    // bytes.
    return (width * format.bitsPerPixel + pad - 1) / pad * pad / 8;
}

uint32_t PixelAt(const X11PixelFormat &format, const uint8_t *row, int x) {
    const int bytes = format.bitsPerPixel / 8;
    const uint8_t *at = row + x * bytes;
    uint32_t pixel = 0;
    for (int i = 0; i < bytes; ++i) {
        const int byte = format.msbFirst ? i : bytes - 1 - i;
        pixel = pixel << 8 | at[byte];
    }
    return pixel;
}

QRgb MaskedColour(const X11PixelFormat &format, uint32_t pixel) {
    return qRgb(Component(pixel, format.redMask), Component(pixel, format.greenMask),
                Component(pixel, format.blueMask));
}

int EightBits(uint16_t component) {
    return (component * 255 + 32767) / 65535;
}

} // namespace tinctara
