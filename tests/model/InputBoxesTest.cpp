// The colour each input box's text gives its button, as the command line reads it.

#include "model/InputBoxes.h"
#include "RgbPrinting.h"

#include <gtest/gtest.h>

#include <variant>

namespace tinctara::test {
namespace {

TEST(InputBoxes, TheHexBoxGivesItsColourOrRefusesAsBTN_FFDoes) {
    // The expected variant stands in parentheses because the macro would otherwise split its
    // arguments at the comma between the template parameters.
    EXPECT_EQ(HexBoxColour(U"  ff8000 "), (std::variant<Rgb, HexRefusal>(Rgb{255, 128, 0})));
    // The box trims spaces alone.
    EXPECT_EQ(HexBoxColour(U"ff8000\t"), (std::variant<Rgb, HexRefusal>(HexRefusal::Length)));
    EXPECT_EQ(HexBoxColour(U"0000Ff"), (std::variant<Rgb, HexRefusal>(Rgb{0, 0, 255})));
    // Five digits are refused for their length; the next text has six characters, so its G is what
    // gets it refused.
    EXPECT_EQ(HexBoxColour(U"FF800"), (std::variant<Rgb, HexRefusal>(HexRefusal::Length)));
    EXPECT_EQ(HexBoxColour(U"FF80G0"), (std::variant<Rgb, HexRefusal>(HexRefusal::Character)));
}

TEST(InputBoxes, TheValueBoxRoundsAndClampsWithRedInTheLowByte) {
    // 33023 is 128 × 256 + 255: red 255 in the low byte, green 128 above it.
    EXPECT_EQ(ValueBoxColour(U"33023"), (Rgb{255, 128, 0}));
    // Rounds up to 65536, which is blue 1 alone; cutting the fraction would give 65535, red and
    // green full.
    EXPECT_EQ(ValueBoxColour(U"65535.5"), (Rgb{0, 0, 1}));
    EXPECT_EQ(ValueBoxColour(U"-7"), (Rgb{0, 0, 0}));
    EXPECT_EQ(ValueBoxColour(U"99999999"), (Rgb{255, 255, 255}));
}

TEST(InputBoxes, TheComponentBoxesCutTheFractionAndClamp) {
    EXPECT_EQ(ComponentBoxesColour(U"300", U"12.9", U"0"), (Rgb{255, 12, 0}));
    // An empty box counts as 0 and is not refused.
    EXPECT_EQ(ComponentBoxesColour(U"", U" 7 ", U"-3"), (Rgb{0, 7, 0}));
}

} // namespace
} // namespace tinctara::test
