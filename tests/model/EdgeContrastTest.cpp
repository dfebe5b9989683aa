/*
 * Tests the choice of a colour that can be told apart from its surroundings. One part derives an
 * edge between two areas by moving towards a given colour, and the other picks from a list of
 * candidates. Both are also tried where nothing stands out, and must then give the strongest
 * colour on offer.
 */
#include "model/EdgeContrast.h"
#include "RgbPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tinctara {
namespace {

using ::testing::PrintToString;

TEST(EdgeContrast, EdgeStandsOutAgainstBothSidesAndNoMoreThanItNeeds) {
    const struct {
        const char *what;
        Rgb inside, outside, towards;
    } cases[] = {
        {"dark box on a dark window", {36, 36, 36}, {50, 50, 50}, {240, 240, 240}},
        {"black box on a black window", {0, 0, 0}, {0, 0, 0}, {255, 255, 255}},
        {"white swatch on a light window", {255, 255, 255}, {239, 239, 239}, {0, 0, 0}},
        {"light box on a dark window", {255, 255, 255}, {0, 0, 0}, {0, 0, 0}},
        {"towards the selection colour", {36, 36, 36}, {50, 50, 50}, {48, 140, 198}},
    };
    for (const auto &c : cases) {
        const Rgb edge = EdgeColour(c.inside, c.outside, c.towards);
        EXPECT_TRUE(StandsOut(edge, c.inside)) << c.what << ": " << PrintToString(edge);
        EXPECT_TRUE(StandsOut(edge, c.outside)) << c.what << ": " << PrintToString(edge);
        // The weaker of the two contrasts decides how visible the edge is. It may exceed the
        // required ratio by less than a tenth, so an edge that jumped straight to a strong target
        // colour would fail.
        const double least =
            std::min(ContrastRatio(edge, c.inside), ContrastRatio(edge, c.outside));
        EXPECT_LT(least, VisibleEdgeContrast * 1.1) << c.what << ": " << PrintToString(edge);
    }
}

TEST(EdgeContrast, EdgeThatCannotStandOutComesAsCloseAsItCan) {
    // Nothing between white and a pale grey stands out against white: the grey itself comes
    // closest.
    EXPECT_EQ(EdgeColour({255, 255, 255}, {255, 255, 255}, {230, 230, 230}), (Rgb{230, 230, 230}));
    // With all three colours equal there is nothing to move towards, and the same colour comes
    // back.
    EXPECT_EQ(EdgeColour({90, 90, 90}, {90, 90, 90}, {90, 90, 90}), (Rgb{90, 90, 90}));
}

// Order decides among candidates that stand out: the highlight wins against dark grey though the
// text colour is lighter still. Against itself or a near neighbour the highlight drops out and the
// text colour follows. In the last check 100 beats 140, though both are 20 away from 120 and 140
// comes first.
TEST(EdgeContrast, FirstCandidateThatStandsOutOrElseTheStrongest) {
    const Rgb highlight{48, 140, 198};
    const Rgb text{240, 240, 240};
    const struct {
        Rgb against, expected;
    } cases[] = {
        {{36, 36, 36}, highlight},
        {{48, 140, 198}, text},
        {{60, 150, 210}, text},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FirstStandingOut({highlight, text}, c.against), c.expected)
            << PrintToString(c.against);
    }
    // None stands out against mid grey: the one with the most contrast is taken.
    EXPECT_EQ(
        FirstStandingOut({{120, 120, 120}, {140, 140, 140}, {100, 100, 100}}, {120, 120, 120}),
        (Rgb{100, 100, 100}));
}

} // namespace
} // namespace tinctara
