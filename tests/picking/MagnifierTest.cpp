#include "picking/Magnifier.h"
#include "model/Contrast.h"
#include "picking/PickingTexts.h"

#include <QImage>
#include <QScreen>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <vector>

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

// The square of the sample framed in place of the centre pixel, three device pixels wide at 8x
// and edged in black so that it shows over white neighbours too, and the readout of its mean.
// The largest square's frame lies over its own edge pixels, the picture holding no more.
TEST(MagnifierPicture, TheSampleSquareFramedAndItsMeanRead) {
    const struct {
        int side;
        Rgb mean;
        std::vector<QPoint> white;
        std::vector<QPoint> black;
        std::vector<QPoint> pattern;
    } cases[] = {
        // The square is the pixels 6 to 8 of 15, 48 to 71 magnified. The mean in linear light
        // of red and green 60, 70 and 80 is 71, not 70.
        {3,
         {71, 71, 64},
         {{46, 60}, {47, 60}, {72, 60}, {73, 60}, {60, 46}, {60, 73}},
         {{45, 60}, {74, 60}, {60, 45}, {60, 74}, {45, 45}, {74, 74}},
         {{44, 60}, {48, 60}, {56, 56}, {71, 71}, {75, 60}, {60, 75}}},
        {15,
         {84, 84, 64},
         {{1, 60}, {2, 60}, {117, 60}, {118, 60}, {60, 1}, {60, 118}},
         {{0, 60}, {119, 60}, {60, 0}, {60, 119}, {0, 0}, {119, 119}},
         {{3, 60}, {60, 60}, {116, 116}}},
    };
    for (const auto &c : cases) {
        Magnifier magnifier;
        magnifier.setSampleSide(c.side);
        magnifier.showPixels(Pattern(), {400, 300}, {0, 0, 1920, 1080}, nullptr);
        EXPECT_EQ(magnifier.sample(), c.mean) << c.side;
        const QImage picture = magnifier.picture();
        for (const QPoint at : c.white) {
            EXPECT_EQ(picture.pixel(at), qRgb(255, 255, 255))
                << c.side << ": " << at.x() << "," << at.y();
        }
        for (const QPoint at : c.black) {
            EXPECT_EQ(picture.pixel(at), qRgb(0, 0, 0))
                << c.side << ": " << at.x() << "," << at.y();
        }
        for (const QPoint at : c.pattern) {
            EXPECT_EQ(picture.pixel(at), qRgb(10 * (at.x() / 8), 10 * (at.y() / 8), 64))
                << c.side << ": " << at.x() << "," << at.y();
        }
    }
}

// At the monitor's corner only what lies on it counts: the pixels of the pattern's columns and
// rows 7 to 14, the read's black beyond the edge left out.
TEST(MagnifierPicture, TheSampleAtAMonitorsCornerIsTheMeanOfWhatLiesOnIt) {
    Magnifier magnifier;
    magnifier.setSampleSide(15);
    magnifier.showPixels(Pattern(), {0, 0}, {0, 0, 1920, 1080}, nullptr);
    EXPECT_EQ(magnifier.sample(), (Rgb{108, 108, 64}));
}

// The readout: the colour's notations and name, the pointer's device position and the square.
TEST(MagnifierReadout, PositionAndSampleBesideTheValues) {
    struct {
        QPoint pointer;
        int side;
        const char *lastLines;
    } cases[] = {{{512, 300}, 1, "512, 300\n1 pixel"},
                 {{0, 1079}, 9, "0, 1079\nmean of 9 × 9"},
                 {{2879, 12}, 15, "2879, 12\nmean of 15 × 15"}};
    for (const auto &c : cases) {
        const QStringList lines = MagnifierReadout({255, 128, 0}, c.pointer, c.side).split('\n');
        ASSERT_EQ(lines.size(), MagnifierReadoutLines);
        EXPECT_EQ(lines[0], "FF8000");
        EXPECT_EQ(lines[1], "33023");
        EXPECT_EQ(lines.mid(3).join('\n'), QString(c.lastLines));
    }
}

} // namespace
} // namespace tinctara
