#pragma once

#include <QColor>

#include <cstdint>

// How the pixels of an X screen's root hold their colours, as the server's setup tells it, and
// the arithmetic that turns them into 8-bit red, green and blue. No requests to the server here.
namespace tinctara {

struct X11PixelFormat {
    int depth = 0;
    int bitsPerPixel = 0;
    int scanlinePad = 0;
    // The server's image byte order: the most significant byte of a pixel first.
    bool msbFirst = false;
    // TrueColor: the pixel holds its components under the masks; any other visual class looks
    // its pixels up in the colormap.
    bool masked = false;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
};

// Whether the format's pixels can be turned into colours: whole bytes a pixel, and masks of one
// run of bits each where the pixel holds its components.
bool Mappable(const X11PixelFormat &format);

// The bytes of one row of so many pixels in the server's Z-pixmap images, padding included.
int BytesPerLine(const X11PixelFormat &format, int width);

// The pixel value at the column of a row of a Z-pixmap image, in a mappable format.
uint32_t PixelAt(const X11PixelFormat &format, const uint8_t *row, int x);

// The colour of a pixel value of a masked format, each component rounded to 8 bits.
QRgb MaskedColour(const X11PixelFormat &format, uint32_t pixel);

// A colormap entry's 16-bit component rounded to 8 bits.
int EightBits(uint16_t component);

} // namespace tinctara
