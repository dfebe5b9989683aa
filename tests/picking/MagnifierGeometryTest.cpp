#include "picking/MagnifierGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tinctara {
namespace {

// Two monitors side by side in device pixels: 1920 x 1080, then 1280 x 1024 to its right.
const QRect First(0, 0, 1920, 1080);
// Begins at x 1920, directly after the first monitor's last column, 1919.
const QRect Second(1920, 0, 1280, 1024);
// The magnifier's size in device pixels: 120 x 140.
const QSize Size(120, 140);

struct Placement {
    const char *name;
    QPoint pointer;
    QRect monitor;
    QPoint topLeft;
};

// Shows the case by name in googletest's output instead of as raw bytes.
void PrintTo(const Placement &c, std::ostream *os) {
    *os << c.name;
}

class MagnifierPlaceTest : public ::testing::TestWithParam<Placement> {};

TEST_P(MagnifierPlaceTest, BesideThePointerInsideItsMonitorAndOffTheShownPixels) {
    const Placement &c = GetParam();
    const QPoint place = MagnifierPlace(c.pointer, Size, c.monitor);
    EXPECT_EQ(place, c.topLeft);
    const QRect magnifier(place, Size);
    // Checked apart from the exact position, so a wrong expected value in the table can't hide a
    // window that leaves the monitor or covers its source.
    EXPECT_TRUE(c.monitor.contains(magnifier)) << "leaves the monitor";
    EXPECT_FALSE(magnifier.intersects(ShownPixels(c.pointer))) << "covers what it shows";
}

// The window starts 24 pixels right of and below the pointer. Where it doesn't fit, that axis
// alone flips, and the window's last column or row then lies 24 pixels before the pointer: from x
// 1900 it starts at 1900 - 23 - 120 = 1757 and ends at 1876. One pixel past the last fit, 1777 +
// 24 + 120 = 1921 is over the edge, so it flips to 1634.
INSTANTIATE_TEST_SUITE_P(
    EdgesAndCorners, MagnifierPlaceTest,
    ::testing::Values(Placement{"Middle", {500, 400}, First, {524, 424}},
                      Placement{"TopLeftCorner", {0, 0}, First, {24, 24}},
                      Placement{"RightEdge", {1900, 400}, First, {1757, 424}},
                      Placement{"BottomEdge", {500, 1070}, First, {524, 907}},
                      Placement{"BottomRightCorner", {1919, 1079}, First, {1776, 916}},
                      Placement{"TopRightCorner", {1919, 0}, First, {1776, 24}},
                      Placement{"BottomLeftCorner", {0, 1079}, First, {24, 916}},
                      // Just fits before the right edge: 1776 + 24 + 120 = 1920.
                      Placement{"LastPlaceOnTheRight", {1776, 400}, First, {1800, 424}},
                      Placement{"FirstFlipOnTheRight", {1777, 400}, First, {1634, 424}},
                      Placement{"SecondMonitorLeftEdge", {1920, 500}, Second, {1944, 524}},
                      Placement{"SecondMonitorRightEdge", {3199, 500}, Second, {3056, 524}},
                      Placement{"SecondMonitorBottomLeft", {1925, 1023}, Second, {1949, 860}},
                      // On the first monitor near the second: flipped, never onto the next one.
                      Placement{"FirstMonitorBesideTheSecond", {1910, 20}, First, {1767, 44}}),
    [](const auto &info) { return std::string(info.param.name); });

// Neither side has room: to the right the window would end beyond 300, and to the left it would
// start at 57, before 100. It is pushed back to 300 - 120 = 180 and 260 - 140 = 120. Here it
// overlaps the shown pixels, so staying on the monitor takes precedence.
TEST(MagnifierPlace, AMonitorTooSmallKeepsItInside) {
    const QRect tiny(100, 100, 200, 160);
    EXPECT_EQ(MagnifierPlace({200, 180}, Size, tiny), QPoint(180, 120));
}

struct Shown {
    const char *name;
    QPointF global;
    QPoint origin;
    qreal factor;
    QPoint device;
};

void PrintTo(const Shown &c, std::ostream *os) {
    *os << c.name;
}

class ShownPixelsTest : public ::testing::TestWithParam<Shown> {};

// Qt gives a device pixel's position divided by the factor; the magnifier shows the 15 x 15
// device pixels centred on that very pixel.
TEST_P(ShownPixelsTest, CentredOnTheDevicePixelUnderThePointer) {
    const Shown &c = GetParam();
    // The factor applies to the distance from the monitor's origin, not to the whole coordinate:
    // 1920 + 101 / 1.5 becomes 1920 + 101 = 2021. Positions such as 77 / 1.5 have no exact binary
    // form, yet must still land on pixel 77.
    const QPoint device = DevicePixelAt(c.global, c.origin, c.factor);
    EXPECT_EQ(device, c.device);
    // Seven pixels on either side of the centre make 7 + 1 + 7 = 15.
    EXPECT_EQ(ShownPixels(device), QRect(c.device - QPoint(7, 7), QSize(15, 15)));
}

INSTANTIATE_TEST_SUITE_P(
    ScaleFactors, ShownPixelsTest,
    ::testing::Values(
        Shown{"One", {101, 57}, {0, 0}, 1, {101, 57}},
        Shown{"OneAndAHalfOddPixel", {77.0 / 1.5, 45.0 / 1.5}, {0, 0}, 1.5, {77, 45}},
        Shown{"OneAndAHalfNextPixel", {78.0 / 1.5, 45.0 / 1.5}, {0, 0}, 1.5, {78, 45}},
        Shown{"OneAndAHalfWhole", {52, 30}, {0, 0}, 1.5, {78, 45}},
        Shown{"TwoOddPixel", {38.5, 22.5}, {0, 0}, 2, {77, 45}},
        Shown{"TwoEvenPixel", {39, 22}, {0, 0}, 2, {78, 44}},
        // A second monitor's corner is the same in both kinds of pixel.
        Shown{
            "OneAndAHalfSecondMonitor", {1920 + 101.0 / 1.5, 7.0 / 1.5}, {1920, 0}, 1.5, {2021, 7}},
        Shown{"TwoSecondMonitor", {1920 + 50.5, 10}, {1920, 0}, 2, {2021, 20}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DeviceGeometry, ScalesTheSizeFromTheSameCorner) {
    // A screen's size in Qt's units can be a rounded one, so the product may be fractional and
    // goes up at a half: 683 * 1.5 = 1024.5 gives 1025. The corner is left unscaled.
    EXPECT_EQ(DeviceGeometry({0, 0, 853, 683}, 1.5), QRect(0, 0, 1280, 1025));
    EXPECT_EQ(DeviceGeometry({1920, 0, 640, 512}, 2), QRect(1920, 0, 1280, 1024));
}

TEST(Zoom, WheelStepsHeldWithinFourAndTwenty) {
    struct Step {
        int from;
        int notches;
        int to;
    };
    // Steps aren't evenly spaced: from 8, one notch up gives 10 but three give 16. Odd zooms come
    // out even, also without a notch: 7 becomes 8. Any number of notches past an end stays at that
    // end, as with ten down from 6.
    for (const Step s :
         {Step{8, 1, 10}, Step{8, -1, 6}, Step{8, 3, 16}, Step{8, -3, 4}, Step{4, -1, 4},
          Step{20, 1, 20}, Step{16, 5, 20}, Step{6, -10, 4}, Step{7, 0, 8}, Step{5, 1, 6}}) {
        EXPECT_EQ(ZoomAfterNotches(s.from, s.notches), s.to) << s.from << " by " << s.notches;
    }
}

// + and - step through 1, 3, 5, 9 and 15 and stop at either end; a side remembered that is none
// of them (a hand-edited setting) starts again at 1.
TEST(SampleSides, StepsStopAtTheEnds) {
    const struct {
        int side;
        int steps;
        int expected;
    } cases[] = {{1, 1, 3},   {3, 1, 5},  {5, 1, 9},   {9, 1, 15}, {15, 1, 15},
                 {15, -1, 9}, {3, -1, 1}, {1, -1, 1},  {1, 0, 1},  {9, 0, 9},
                 {0, 0, 1},   {7, 1, 1},  {-3, -1, 1}, {1, 9, 15}};
    for (const auto &c : cases) {
        EXPECT_EQ(SampleSideAfterSteps(c.side, c.steps), c.expected) << c.side << " by " << c.steps;
    }
}

TEST(SampleSides, DigitsOneToFiveChooseThemInOrder) {
    const int expected[] = {0, 1, 3, 5, 9, 15, 0, 0, 0, 0};
    for (int digit = 0; digit <= 9; ++digit) {
        EXPECT_EQ(SampleSideOfDigit(digit), expected[digit]) << digit;
    }
}

// The square around the pointer within its monitor, the second monitor's left edge among them.
TEST(SampleSides, AreaClippedToTheMonitor) {
    EXPECT_EQ(SampleArea({500, 400}, 9, First), QRect(496, 396, 9, 9));
    EXPECT_EQ(SampleArea({1920, 0}, 5, Second), QRect(1920, 0, 3, 3));
    EXPECT_EQ(SampleArea({1919, 1079}, 15, First), QRect(1912, 1072, 8, 8));
}

} // namespace
} // namespace tinctara
