/*
 * Checks the contrast arithmetic against tables of colour pairs and bare ratios. Relative
 * luminance feeds the ratio, and the ratio feeds everything after it: the whole hundredths, the
 * text shown and the levels passed. The tables crowd round 3, 4.5 and 7, where a rounding slip
 * would change a verdict, so that number, text and verdict cannot disagree. The last test stands
 * apart and covers reading the input and output colours out of a ColorState.
 */
#include "model/Contrast.h"
#include "RgbPrinting.h"
#include "TestColours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tinctara {
namespace {

using ::testing::PrintToString;

TEST(Contrast, LuminanceAndContrastByTheWcagFormula) {
    const struct {
        Rgb one, other;
        double contrast;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},
        {{119, 119, 119}, {255, 255, 255}, 4.48},
        {{255, 0, 0}, {0, 0, 0}, 5.25},
        {{0, 0, 255}, {255, 255, 255}, 8.59},
        // A text box's base against the outline a dark window colour gives it.
        {{36, 36, 36}, {50, 50, 50}, 1.21},
        {{77, 77, 77}, {77, 77, 77}, 1.0},
    };
    for (const auto &c : cases) {
        // The table holds ratios rounded to the nearest hundredth, which the tolerance absorbs.
        // Red on black is (0.2126 + 0.05) / 0.05 = 5.252, listed as 5.25.
        EXPECT_NEAR(ContrastRatio(c.one, c.other), c.contrast, 0.01)
            << PrintToString(c.one) << " " << PrintToString(c.other);
    }
    // The two ends of the luminance scale give the largest ratio: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(RelativeLuminance({0, 0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance({255, 255, 255}), 1.0);
}

// Known pairs in both orders: the same ratio, its hundredths rounded down and the levels passed.
TEST(Contrast, KnownPairsTheirHundredthsAndLevelsEitherWayRound) {
    using enum ContrastLevel;
    const struct {
        Rgb one, other;
        int hundredths;
        std::vector<ContrastLevel> levels;
    } cases[] = {
        {Black, White, 2100, {AA, AAA, LargeAA, LargeAAA}},
        {White, White, 100, {}},
        {Black, Black, 100, {}},
        // 4.478: shown as 4.47, not 4.48, and short of AA.
        {{119, 119, 119}, White, 447, {LargeAA}},
        {{118, 118, 118}, White, 454, {AA, LargeAA, LargeAAA}},
        // 4.49954 and 4.50044: either side of the body text level by less than a thousandth.
        {{111, 126, 15}, White, 449, {LargeAA}},
        {{57, 123, 180}, White, 450, {AA, LargeAA, LargeAAA}},
        {{255, 128, 0}, White, 251, {}},
        {{255, 128, 0}, Black, 833, {AA, AAA, LargeAA, LargeAAA}},
        {{18, 52, 86}, White, 1271, {AA, AAA, LargeAA, LargeAAA}},
        {{255, 0, 0}, Black, 525, {AA, LargeAA, LargeAAA}},
        {{255, 255, 0}, {0, 0, 255}, 800, {AA, AAA, LargeAA, LargeAAA}},
        {{36, 36, 36}, {50, 50, 50}, 121, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(PrintToString(c.one) + " " + PrintToString(c.other));
        const double ratio = ContrastRatio(c.one, c.other);
        // Exact equality of doubles: the lighter colour has to be divided by the darker in both
        // orders, with no tolerance to hide a difference.
        EXPECT_EQ(ContrastRatio(c.other, c.one), ratio);
        EXPECT_EQ(ContrastHundredths(ratio), c.hundredths);
        // Vectors compare element by element, so the order AA, AAA, LargeAA, LargeAAA is part of
        // what is checked.
        EXPECT_EQ(PassedLevels(ratio), c.levels);
    }
}

// The allowance for arithmetic error has to lie between two cases: one double below 4.5, about
// 9e-16 less, still counts as 450, but 4.5 - 1e-9 is already 449. Plain truncation would fail the
// first, and rounding to nearest would turn 4.499 into 450.
TEST(Contrast, HundredthsRoundDownYetKeepAWholeHundredthThatArithmeticMissesByAHair) {
    const struct {
        double ratio;
        int hundredths;
    } cases[] = {
        {4.5, 450},
        {4.499, 449},
        {4.4999, 449},
        {4.5 - 1e-9, 449},
        {4.509999, 450},
        // 4.5 in exact arithmetic, a hair below it in doubles.
        {(0.175 + 0.05) / 0.05, 450},
        {std::nextafter(4.5, 0.0), 450},
        {std::nextafter(4.5, 5.0), 450},
        // Doubles just below the decimal, whose product by 100 comes out below the whole number.
        {4.56, 456},
        {1.15, 115},
        {1.0, 100},
        {3.0, 300},
        {std::nextafter(3.0, 0.0), 300},
        {2.999, 299},
        {7.0, 700},
        {6.9999, 699},
        {10.169, 1016},
        {21.0, 2100},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ContrastHundredths(c.ratio), c.hundredths) << PrintToString(c.ratio);
    }
}

// Hundredths below ten need their leading zero: 4.05 is 405 hundredths, written 4 and 05, not 4.5.
TEST(Contrast, RatioTextShowsTheHundredthsRoundedDown) {
    const struct {
        double ratio;
        const char *text;
    } cases[] = {
        {1.0, "1.00:1"},   {4.499, "4.49:1"},  {std::nextafter(4.5, 0.0), "4.50:1"},
        {4.05, "4.05:1"},  {4.6199, "4.61:1"}, {10.169, "10.16:1"},
        {21.0, "21.00:1"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ContrastRatioText(c.ratio), c.text) << PrintToString(c.ratio);
    }
}

// A level is passed when the ratio as displayed reaches it, the threshold itself included. One
// double below 4.5 reads 4.50 and passes AA, while 4.499 reads 4.49 and passes LargeAA alone. AA
// and LargeAAA share the threshold 4.5, so they appear together.
TEST(Contrast, LevelsAreJudgedAtTheirThresholdsAsShown) {
    using enum ContrastLevel;
    const struct {
        double ratio;
        std::vector<ContrastLevel> levels;
    } cases[] = {
        {1.0, {}},
        {2.999, {}},
        {3.0, {LargeAA}},
        {4.499, {LargeAA}},
        {std::nextafter(4.5, 0.0), {AA, LargeAA, LargeAAA}},
        {4.5, {AA, LargeAA, LargeAAA}},
        {6.999, {AA, LargeAA, LargeAAA}},
        {7.0, {AA, AAA, LargeAA, LargeAAA}},
        {21.0, {AA, AAA, LargeAA, LargeAAA}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(PassedLevels(c.ratio), c.levels) << PrintToString(c.ratio);
    }
    EXPECT_TRUE(ReachesRatio(4.5, BodyTextRatio));
    EXPECT_FALSE(ReachesRatio(4.499, BodyTextRatio));
    EXPECT_TRUE(ReachesRatio(3.0, LargeTextRatio));
    EXPECT_FALSE(ReachesRatio(6.999, EnhancedRatio));
}

TEST(Contrast, StateColoursAreItsInputAndOutputComponents) {
    // Six different values, so that a swapped component or an input taken for an output shows up.
    ColorState state;
    state.InRed = 1;
    state.InGreen = 2;
    state.InBlue = 3;
    state.OutRed = 4;
    state.OutGreen = 5;
    state.OutBlue = 6;
    EXPECT_EQ(InputRgb(state), (Rgb{1, 2, 3}));
    EXPECT_EQ(OutputRgb(state), (Rgb{4, 5, 6}));
}

} // namespace
} // namespace tinctara
