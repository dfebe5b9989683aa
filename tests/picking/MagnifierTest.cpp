#include "picking/Magnifier.h"
#include "model/Contrast.h"

#include <QImage>
#include <QScreen>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace tinctara {
namespace {

// The frame must be seen against light, dark and mid-grey pixels alike: a ratio of 3 is what
// large text asks for.
TEST(CentreFrame, StandsOutAgainstLightDarkAndMidGrey) {
    for (const Rgb pixel :
         {Rgb{255, 255, 255}, Rgb{240, 240, 160}, Rgb{255, 255, 0}, Rgb{0, 0, 0}, Rgb{16, 32, 48},
          Rgb{0, 0, 255}, Rgb{128, 128, 128}, Rgb{119, 119, 119}, Rgb{136, 136, 136}}) {
        const Rgb frame = CentreFrameColour(pixel);
        EXPECT_GE(ContrastRatio(frame, pixel), 3.0)
            << pixel.red << "," << pixel.green << "," << pixel.blue;
    }
}

// A pattern whose every pixel differs: red counts the columns, green the rows.
QImage Pattern() {
    QImage pixels(15, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            pixels.setPixel(x, y, qRgb(10 * x, 10 * y, 64));
        }
    }
    return pixels;
}

TEST(MagnifierPicture, EachDevicePixelASquareAndTheCentreFramed) {
    Magnifier magnifier;
    magnifier.showPixels(Pattern(), {400, 300}, {0, 0, 1920, 1080}, nullptr);
    const QImage picture = magnifier.picture();
    ASSERT_EQ(picture.size(), QSize(120, 120));
    // Unsmoothed: a square's corners and middle are its pixel.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 64));
    EXPECT_EQ(picture.pixel(7, 7), qRgb(0, 0, 64));
    EXPECT_EQ(picture.pixel(8, 0), qRgb(10, 0, 64));
    EXPECT_EQ(picture.pixel(119, 119), qRgb(140, 140, 64));
    // The centre pixel (70, 70, 64) whole, and a frame two device pixels wide around it.
    for (const QPoint inside : {QPoint(56, 56), QPoint(63, 63), QPoint(60, 58)}) {
        EXPECT_EQ(picture.pixel(inside), qRgb(70, 70, 64));
    }
    for (const QPoint frame : {QPoint(55, 60), QPoint(54, 60), QPoint(64, 60), QPoint(60, 54),
                               QPoint(60, 65), QPoint(54, 54)}) {
        EXPECT_EQ(picture.pixel(frame), qRgb(255, 255, 255)) << frame.x() << "," << frame.y();
    }
    EXPECT_EQ(picture.pixel(53, 60), qRgb(60, 70, 64)) << "the frame is no wider";
}

TEST(MagnifierPicture, ShownBesideThePointerAndZoomedByTheWheel) {
    Magnifier magnifier;
    const qreal factor = magnifier.screen()->devicePixelRatio();
    const QPoint pointer(400, 300);
    magnifier.showPixels(Pattern(), pointer, {0, 0, 1920, 1080}, nullptr);
    EXPECT_TRUE(magnifier.isVisible());
    EXPECT_EQ(magnifier.pos() * factor, pointer + QPoint(24, 24));
    magnifier.zoomBy(1);
    EXPECT_EQ(magnifier.picture().size(), QSize(150, 150));
    magnifier.zoomBy(-3);
    EXPECT_EQ(magnifier.picture().size(), QSize(75, 75));
    magnifier.zoomBy(-3);
    EXPECT_EQ(magnifier.zoom(), 4) << "held at 4x";
    // At 4x the picture is 60 device pixels wide; the window still holds the widest value.
    EXPECT_GT(magnifier.width(), magnifier.fontMetrics().horizontalAdvance("16777215"));
}

} // namespace
} // namespace tinctara
