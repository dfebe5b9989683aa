/*
 * Checks the arithmetic that turns X11 image bytes into 8-bit colours, on formats written out by
 * hand. Pixels go through PixelAt, which joins the bytes in the format's byte order, and then
 * MaskedColour; Mappable is asserted first as the gate to that path and has a table of its own.
 * Single tests at the end cover row length and 16-bit colormap components.
 */
#include "picking/X11PixelFormat.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace tinctara {
namespace {

X11PixelFormat Masked(int depth, int bitsPerPixel, uint32_t red, uint32_t green, uint32_t blue,
                      bool msbFirst = false) {
    // The 32 is the row padding in bits that BytesPerLine rounds up to. The true marks components
    // lying under masks; the colormap formats below pass false and zero masks.
    return {depth, bitsPerPixel, 32, msbFirst, true, red, green, blue};
}

struct Pixel {
    const char *name;
    X11PixelFormat format;
    // One pixel as a Z-pixmap image holds it.
    std::vector<uint8_t> bytes;
    QRgb colour;
};

// GoogleTest finds this through the argument's type, so it has to stay in the type's namespace.
void PrintTo(const Pixel &c, std::ostream *os) {
    *os << c.name;
}

class MaskedPixelTest : public ::testing::TestWithParam<Pixel> {};

TEST_P(MaskedPixelTest, ComponentsUnderTheMasksRoundedToEightBits) {
    const Pixel &c = GetParam();
    ASSERT_TRUE(Mappable(c.format));
    // For Rgb565 the bytes a8 cd, least significant first, make 0xcda8. Its top five bits are 25,
    // and 25 * 255 / 31 = 205.6 rounds to 206.
    EXPECT_EQ(MaskedColour(c.format, PixelAt(c.format, c.bytes.data(), 0)), c.colour);
}

// 565: red 25, green 45, blue 8 of 31, 63 and 31; 555: green 22 of 31; 10-10-10: red 3, green 7
// and blue 1023 of 1023, which cut short to 8 bits would be 0, 1 and 255.
INSTANTIATE_TEST_SUITE_P(
    Formats, MaskedPixelTest,
    ::testing::Values(
        Pixel{"Rgb565", Masked(16, 16, 0xf800, 0x7e0, 0x1f), {0xa8, 0xcd}, qRgb(206, 182, 66)},
        Pixel{"Rgb555", Masked(15, 16, 0x7c00, 0x3e0, 0x1f), {0xc8, 0x66}, qRgb(206, 181, 66)},
        Pixel{"Rgb101010",
              Masked(30, 32, 0x3ff00000, 0xffc00, 0x3ff),
              {0xff, 0x1f, 0x30, 0x00},
              qRgb(1, 2, 255)},
        Pixel{"Rgb888", Masked(24, 32, 0xff0000, 0xff00, 0xff), {0x42, 0xb6, 0xce, 0}, 0xffceb642},
        Pixel{"Rgb888MostSignificantFirst",
              Masked(24, 32, 0xff0000, 0xff00, 0xff, true),
              {0, 0xce, 0xb6, 0x42},
              0xffceb642},
        Pixel{"Rgb888InThreeBytes",
              Masked(24, 24, 0xff0000, 0xff00, 0xff),
              {0x42, 0xb6, 0xce},
              0xffceb642},
        Pixel{"Bgr888", Masked(24, 32, 0xff, 0xff00, 0xff0000), {0xce, 0xb6, 0x42, 0}, 0xffceb642}),
    [](const auto &info) { return std::string(info.param.name); });

struct Format {
    const char *name;
    X11PixelFormat format;
    bool mappable;
};

void PrintTo(const Format &c, std::ostream *os) {
    *os << c.name;
}

class MappableTest : public ::testing::TestWithParam<Format> {};

// The mask 0xf100 has bits 15 to 12 and bit 8 set, so its component is not one run. A depth of 24
// cannot fit in 16 bits a pixel.
TEST_P(MappableTest, WholeBytesAPixelAndMasksOfOneRunEach) {
    EXPECT_EQ(Mappable(GetParam().format), GetParam().mappable);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MappableTest,
    ::testing::Values(Format{"PseudoColour8", {8, 8, 32, false, false, 0, 0, 0}, true},
                      Format{"PseudoColour12InTwoBytes", {12, 16, 32, false, false, 0, 0, 0}, true},
                      Format{"Rgb565", Masked(16, 16, 0xf800, 0x7e0, 0x1f), true},
                      Format{"Rgb101010", Masked(30, 32, 0x3ff00000, 0xffc00, 0x3ff), true},
                      Format{"Monochrome", {1, 1, 32, false, false, 0, 0, 0}, false},
                      Format{"FourBitsAPixel", {4, 4, 32, false, false, 0, 0, 0}, false},
                      Format{"MaskWithAGap", Masked(16, 16, 0xf100, 0x7e0, 0x1f), false},
                      Format{"NoBlueMask", Masked(16, 16, 0xf800, 0x7e0, 0), false},
                      Format{"DeeperThanItsPixels", Masked(24, 16, 0xff0000, 0xff00, 0xff), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(X11PixelFormat, RowsArePaddedToTheScanlinePad) {
    // 15 pixels of 3 bytes make 45, and the next multiple of 4 bytes is 48; likewise 30 becomes 32
    // and 15 becomes 16.
    EXPECT_EQ(BytesPerLine(Masked(24, 24, 0xff0000, 0xff00, 0xff), 15), 48);
    EXPECT_EQ(BytesPerLine(Masked(16, 16, 0xf800, 0x7e0, 0x1f), 15), 32);
    EXPECT_EQ(BytesPerLine({8, 8, 32, false, false, 0, 0, 0}, 15), 16);
}

TEST(X11PixelFormat, ColormapComponentsRoundToEightBits) {
    // 0xcece is 0xce * 257, and 65535 is 255 * 257, so this one comes out exact.
    EXPECT_EQ(EightBits(0xcece), 0xce);
    EXPECT_EQ(EightBits(0xffff), 0xff);
    EXPECT_EQ(EightBits(0), 0);
    // Either side of a half: 0x7fff is 127.498 of 255, 0x8000 is 127.502.
    EXPECT_EQ(EightBits(0x7fff), 127);
    EXPECT_EQ(EightBits(0x8000), 128);
}

} // namespace
} // namespace tinctara
