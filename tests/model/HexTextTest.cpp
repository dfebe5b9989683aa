/*
 * Tests the conversion between colour components and hexadecimal text, from one digit through
 * two-digit pairs to the six-digit form. Writing gives upper case with red first, while reading
 * takes either case. The functions that work on a ColorState are checked by comparing the state
 * before and after, so a stray write to another field shows up. Reading six digits also reports
 * why a text was refused, and a refusal must leave the state untouched.
 */
#include "model/HexText.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace tinctara {
namespace {

using namespace std::string_literals;

TEST(FuncNumToSingleFstr, GivesOneUpperCaseDigitOrNothing) {
    const std::string digits = "0123456789ABCDEF";
    for (int16_t value = 0; value < 16; ++value) {
        EXPECT_EQ(FuncNumToSingleFstr(value), digits.substr(value, 1));
    }
    // Values outside 0 to 15 give an empty string, including both ends of the int16_t range.
    for (const int16_t value : {-1, 16, 255, -32768, 32767}) {
        EXPECT_EQ(FuncNumToSingleFstr(value), "") << value;
    }
}

// The high digit is the component divided by 16 and the low digit is the remainder: 171 is 10 * 16
// + 11, hence "AB". Small values keep a leading zero.
TEST(Func255toFF, GivesTwoUpperCaseDigitsHighFirst) {
    const struct {
        int16_t component;
        const char *text;
    } cases[] = {{0, "00"},   {10, "0A"},  {15, "0F"}, {16, "10"},
                 {128, "80"}, {171, "AB"}, {255, "FF"}};
    for (const auto &c : cases) {
        EXPECT_EQ(Func255toFF(c.component), c.text) << c.component;
    }
}

TEST(FuncFFto255, ReadsEitherCase) {
    const struct {
        std::u32string text;
        // "09" and "90" would change places if the digits were read in the wrong order: 9 against
        // 9 * 16 = 144.
        int16_t component;
    } cases[] = {{U"FF", 255}, {U"ff", 255}, {U"fF", 255}, {U"0a", 10},
                 {U"A0", 160}, {U"00", 0},   {U"09", 9},   {U"90", 144}};
    for (const auto &c : cases) {
        EXPECT_EQ(FuncFFto255(c.text), c.component) << testing::PrintToString(c.text);
    }
}

TEST(HexText, EveryComponentRoundTripsInBothCases) {
    for (int16_t value = 0; value <= 255; ++value) {
        const std::string upper = Func255toFF(value);
        // These two checks end the test at once, since the reading below is meant for exactly two
        // valid digits.
        ASSERT_EQ(upper.size(), 2u) << value;
        ASSERT_EQ(upper.find_first_not_of("0123456789ABCDEF"), std::string::npos) << upper;
        std::u32string text(upper.begin(), upper.end());
        EXPECT_EQ(FuncFFto255(text), value) << upper;
        // Taken by reference so that the text is lowered in place; decimal digits stay as they
        // are, and "A0" becomes "a0".
        for (char32_t &c : text) {
            if (c >= U'A' && c <= U'F') {
                c = c - U'A' + U'a';
            }
        }
        EXPECT_EQ(FuncFFto255(text), value) << upper;
    }
}

struct TripleCase {
    int16_t red, green, blue;
    const char *text;
};

TEST(ActUnder255toFF, WritesRedFirstInUpperCase) {
    const TripleCase cases[] = {{255, 0, 0, "FF0000"},  {0, 0, 255, "0000FF"},
                                {0, 0, 0, "000000"},    {255, 255, 255, "FFFFFF"},
                                {10, 11, 12, "0A0B0C"}, {255, 128, 0, "FF8000"}};
    for (const auto &c : cases) {
        ColorState s = test::MarkedState();
        test::SetInputComponents(s, c.red, c.green, c.blue);
        // Copied once the components are in place, so InFFstr is the one field expected to change.
        ColorState expected = s;
        expected.InFFstr = c.text;
        ActUnder255toFF(s);
        EXPECT_EQ(test::AllFields(s), test::AllFields(expected)) << c.text;
        EXPECT_EQ(ComponentsToFF(c.red, c.green, c.blue), c.text);
    }
}

struct AcceptCase {
    std::u32string text;
    int16_t red, green, blue;
};

TEST(ActFFto255, AcceptsSixDigitsOfEitherCaseAndSetsTheComponentsOnly) {
    // Spaces around the digits are dropped before the length is judged. Each pair is then one
    // component: "123456" gives 1 * 16 + 2 = 18, then 52 and 86.
    const AcceptCase cases[] = {
        {U" ff8000 ", 255, 128, 0}, {U"fFaA09", 255, 170, 9},   {U"FF0000", 255, 0, 0},
        {U"0000ff", 0, 0, 255},     {U"000000", 0, 0, 0},       {U"   123456   ", 18, 52, 86},
        {U"abcdef", 171, 205, 239}, {U"ABCDEF", 171, 205, 239},
    };
    for (const auto &c : cases) {
        ColorState s = test::MarkedState();
        // Copied before the components are set, so the expected state still has the marked InFFstr
        // and In1677.
        ColorState expected = s;
        test::SetInputComponents(expected, c.red, c.green, c.blue);
        EXPECT_EQ(ActFFto255(s, c.text), HexRefusal::None) << testing::PrintToString(c.text);
        // Neither InFFstr nor In1677 nor the output side is written here.
        EXPECT_EQ(test::AllFields(s), test::AllFields(expected)) << testing::PrintToString(c.text);
    }
}

struct RefuseCase {
    std::u32string text;
    HexRefusal refusal;
};

TEST(ActFFto255, RefusesMalformedTextAndChangesNothing) {
    // The length is judged before the characters: "#FF0000" has seven characters and is refused
    // for its length, while "#FF000" has six and is refused for the "#". A tab isn't trimmed, so
    // it counts towards the length: after six digits it makes seven characters, after five it
    // makes six and fails as a character. The s suffix keeps the trailing NUL as a sixth
    // character.
    const RefuseCase cases[] = {
        {U"", HexRefusal::Length},
        {U"      ", HexRefusal::Length},
        {U"FF000", HexRefusal::Length},
        {U"FF00000", HexRefusal::Length},
        {U"#FF0000", HexRefusal::Length},
        {U"ff8000\t", HexRefusal::Length}, // only the space character is trimmed
        {U"\nff8000", HexRefusal::Length},
        {U"#FF000", HexRefusal::Character},
        {U"12 456", HexRefusal::Character},
        {U"GG0000", HexRefusal::Character},
        {U"ff800\t", HexRefusal::Character},
        {U"ff800\0"s, HexRefusal::Character},
        {U"0x00FF", HexRefusal::Character},
        {U"\U0001F600ABCDE", HexRefusal::Character},
        // Six characters, however many bytes they take in UTF-8.
        {U"\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15", HexRefusal::Character},
        {U"\uFF26\uFF26\uFF10\uFF10\uFF10\uFF10", HexRefusal::Character},
        {U"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", HexRefusal::Character},
        {U"\U0001F600\U0001F600", HexRefusal::Length},
    };
    for (const auto &c : cases) {
        ColorState s = test::MarkedState();
        // A refused text must not leave some components written, even when its first pairs are
        // valid, as in "ff800" and a tab.
        const ColorState before = s;
        EXPECT_EQ(ActFFto255(s, c.text), c.refusal) << testing::PrintToString(c.text);
        EXPECT_EQ(test::AllFields(s), test::AllFields(before)) << testing::PrintToString(c.text);
    }
}

} // namespace
} // namespace tinctara
