/*
 * Checks the averaging of a square of screen pixels and the placing of that square around a point.
 * Paint makes a small read of the screen from a pattern, LinearMean averages the part of an area
 * which that read holds, and SampleSquare gives the area, clipped to a screen. Both work in device
 * coordinates, so a square from the one can be handed straight to the other, as the last test
 * does. The mean is taken of the light and then encoded again, which is why the expected greys are
 * brighter than the mean of the encoded values.
 */
#include "model/AreaMean.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace tinctara {
namespace {

constexpr std::uint32_t BlackPixel = 0x000000;
constexpr std::uint32_t WhitePixel = 0xffffff;

// Pixels of a pattern at device (originX, originY) onwards, as a screen read hands them.
struct Pixels {
    // Owns the pixels that packed points to, so the two must stay together. A copy of a Pixels
    // would still point into the original's vector.
    std::vector<std::uint32_t> values;
    PackedPixels packed;
};

// Calls the pattern with device coordinates, not offsets into the read, and stores row by row from
// the top left.
Pixels Paint(int originX, int originY, int width, int height,
             const std::function<std::uint32_t(int x, int y)> &at) {
    Pixels pixels;
    for (int y = originY; y < originY + height; ++y) {
        for (int x = originX; x < originX + width; ++x) {
            // The top byte as QImage's RGB32 sets it, which the mean must leave out.
            pixels.values.push_back(0xff000000 | at(x, y));
        }
    }
    // Taken only after the last push_back, since a growing vector moves its storage and would
    // leave the pointer dangling.
    pixels.packed = {pixels.values.data(), width, originX, originY, width, height};
    // Returning the local moves it at most, and a moved vector keeps its storage, so the pointer
    // in packed stays good.
    return pixels;
}

struct MeanCase {
    const char *name;
    std::function<std::uint32_t(int x, int y)> pattern;
    // In device coordinates, and free to reach past the pixels read.
    PixelRect area;
    Rgb expected;
};

void PrintTo(const MeanCase &c, std::ostream *os) {
    *os << c.name;
}

class LinearMeanTest : public ::testing::TestWithParam<MeanCase> {};

TEST_P(LinearMeanTest, MeanInLinearLight) {
    const MeanCase &c = GetParam();
    // Each case has the same read, x from 100 to 119 and y from 200 to 219. The areas in the table
    // are to be seen against it.
    const Pixels pixels = Paint(100, 200, 20, 20, c.pattern);
    const Rgb mean = LinearMean(pixels.packed, c.area);
    EXPECT_EQ(mean, c.expected) << mean.red << "," << mean.green << "," << mean.blue;
}

// The sum of the device coordinates decides, so (100, 200) is white and (101, 200) black. A 3 x 3
// area has five or four white pixels, depending on where it starts.
std::uint32_t Checkerboard(int x, int y) {
    return (x + y) % 2 == 0 ? WhitePixel : BlackPixel;
}

// Five white pixels of nine are 5/9 = 0.556 of the light, which encodes to 0.771 * 255 = 197 or
// C5. One of 225 still gives 0E. PartPastTheReadLeftOut covers 95 to 104 each way, of which only
// the 5 x 5 pixels from 100 on are held.
INSTANTIATE_TEST_SUITE_P(
    Squares, LinearMeanTest,
    ::testing::Values(
        // Half the light of white is 0.5 linear, BC encoded, far above the encoded mean 80.
        MeanCase{"CheckerboardEvenArea", Checkerboard, {100, 200, 4, 4}, {0xbc, 0xbc, 0xbc}},
        MeanCase{"CheckerboardFiveWhiteOfNine", Checkerboard, {100, 200, 3, 3}, {0xc5, 0xc5, 0xc5}},
        MeanCase{"CheckerboardFourWhiteOfNine", Checkerboard, {101, 200, 3, 3}, {0xb2, 0xb2, 0xb2}},
        MeanCase{"GreyAndBlackCheckerboard",
                 [](int x, int y) { return (x + y) % 2 == 0 ? 0x808080U : BlackPixel; },
                 {104, 204, 6, 6},
                 {0x5c, 0x5c, 0x5c}},
        // Red on the left, blue on the right: each component is half its light.
        MeanCase{"TwoColourSplit",
                 [](int x, int) { return x < 110 ? 0xff0000U : 0x0000ffU; },
                 {108, 205, 4, 3},
                 {0xbc, 0x00, 0xbc}},
        MeanCase{"TwoGreysSplit",
                 [](int, int y) { return y < 210 ? 0x808080U : 0x404040U; },
                 {105, 209, 5, 2},
                 {0x66, 0x66, 0x66}},
        MeanCase{"UniformSquareKeepsItsColour",
                 [](int, int) { return 0x336699U; },
                 {101, 201, 15, 15},
                 {0x33, 0x66, 0x99}},
        MeanCase{"OneBrightPixelOfNine",
                 [](int x, int y) { return x == 110 && y == 210 ? WhitePixel : BlackPixel; },
                 {109, 209, 3, 3},
                 {0x5e, 0x5e, 0x5e}},
        MeanCase{"OneBrightPixelOf225",
                 [](int x, int y) { return x == 110 && y == 210 ? WhitePixel : BlackPixel; },
                 {103, 203, 15, 15},
                 {0x0e, 0x0e, 0x0e}},
        MeanCase{"OnePixelIsItself", Checkerboard, {108, 208, 1, 1}, {0xff, 0xff, 0xff}},
        // Only what the read holds counts: the square's part past it is left out.
        MeanCase{"PartPastTheReadLeftOut",
                 [](int, int) { return 0x336699U; },
                 {95, 195, 10, 10},
                 {0x33, 0x66, 0x99}},
        MeanCase{
            "NothingHeldIsBlack", [](int, int) { return WhitePixel; }, {0, 0, 5, 5}, {0, 0, 0}}));

// The point in the middle, the odd side of the square around it, and what remains of that square
// on the point's screen.
struct SquareCase {
    const char *name;
    int x;
    int y;
    int side;
    PixelRect expected;
};

void PrintTo(const SquareCase &c, std::ostream *os) {
    *os << c.name;
}

class SampleSquareTest : public ::testing::TestWithParam<SquareCase> {};

// A screen of 1280 x 1024 beside one at its right of 1920 x 1080.
constexpr PixelRect LeftScreen{0, 0, 1280, 1024};
// Begins at x 1280, so 1279 is the last column of the left screen.
constexpr PixelRect RightScreen{1280, 0, 1920, 1080};

TEST_P(SampleSquareTest, ClippedToTheScreen) {
    const SquareCase &c = GetParam();
    // Chosen by x alone, so a point below its screen still gets that screen, as
    // PastTheBottomEdgeIsNothing needs.
    const PixelRect screen = c.x >= 1280 ? RightScreen : LeftScreen;
    const PixelRect square = SampleSquare(c.x, c.y, c.side, screen);
    EXPECT_EQ(square, c.expected) << square.left << "," << square.top << " " << square.width << "x"
                                  << square.height;
}

// The square reaches side / 2 pixels each way: for x 640 and side 9 it runs from 636 to 644. At
// the top edge side 15 would span rows -7 to 7, and rows 0 to 7 remain, 8 high. The rest is not
// shifted to fill up the side. With nothing left, all four numbers are 0.
INSTANTIATE_TEST_SUITE_P(
    Edges, SampleSquareTest,
    ::testing::Values(SquareCase{"InsideWhole", 640, 500, 9, {636, 496, 9, 9}},
                      SquareCase{"OnePixel", 640, 500, 1, {640, 500, 1, 1}},
                      SquareCase{"TopEdge", 640, 0, 15, {633, 0, 15, 8}},
                      SquareCase{"LeftEdge", 1, 300, 5, {0, 298, 4, 5}},
                      SquareCase{"TopLeftCorner", 0, 0, 5, {0, 0, 3, 3}},
                      SquareCase{"BottomRightCorner", 1279, 1023, 9, {1275, 1019, 5, 5}},
                      SquareCase{"SecondScreenLeftEdge", 1280, 500, 3, {1280, 499, 2, 3}},
                      SquareCase{"SecondScreenBottom", 2000, 1079, 15, {1993, 1072, 15, 8}},
                      SquareCase{"PastTheBottomEdgeIsNothing", 1300, 1100, 3, {0, 0, 0, 0}}));

// At the screen's corner the pixels past it, which a read gives as black, count for nothing:
// white stays white.
TEST(LinearMeanAtAnEdge, ClippedSquareIsTheMeanOfWhatLiesOnScreen) {
    // Of the 15 x 15 pixels from -7 to 7, the 8 x 8 from 0 on are white.
    const Pixels pixels = Paint(
        -7, -7, 15, 15, [](int x, int y) { return x < 0 || y < 0 ? BlackPixel : WhitePixel; });
    EXPECT_EQ(LinearMean(pixels.packed, SampleSquare(0, 0, 15, LeftScreen)), (Rgb{255, 255, 255}));
    // 64 white pixels of 225 are 0.284 of the light, which encodes to 0x91.
    EXPECT_EQ(LinearMean(pixels.packed, {-7, -7, 15, 15}), (Rgb{0x91, 0x91, 0x91}))
        << "unclipped, the black would count";
}

} // namespace
} // namespace tinctara
