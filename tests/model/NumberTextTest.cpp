/*
 * Tests the text helpers beneath the number conversions: two ways of trimming, a lenient number
 * reader and the writers of plain decimal digits. The reader takes as much of the text as forms a
 * number and gives 0 when there is none. Its results may be infinite but not NaN.
 */
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tinctara {
namespace {

using namespace std::string_literals;

struct TrimCase {
    std::u32string text;
    std::u32string trimmed;
};

TEST(TrimSpaces, RemovesTheSpaceCharacterOnlyAtBothEnds) {
    // Tabs, line feeds and the no-break space stay, and they also shield what lies behind them: in
    // the last case a NUL remains between the trimmed spaces.
    const TrimCase cases[] = {
        {U"", U""},
        {U"   ", U""},
        {U"  a b  ", U"a b"},
        {U"ff8000 ", U"ff8000"},
        {U"\tff8000\t", U"\tff8000\t"},
        {U" ff8000\n", U"ff8000\n"},
        {U"\u3000x\u3000", U"\u3000x\u3000"}, // the ideographic space is no space here
        {U" \u00A0x ", U"\u00A0x"},
        {U" \0 "s, U"\0"s},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TrimSpaces(c.text), c.trimmed) << testing::PrintToString(c.text);
    }
}

TEST(TrimBlanks, RemovesSpacesTabsAndLineEndsAtBothEnds) {
    // Vertical tab, form feed and the Unicode spaces aren't blanks here, and blanks between other
    // characters are kept.
    const TrimCase cases[] = {
        {U"", U""},
        {U" \t\r\n", U""},
        {U"\t#ff8000\r\n", U"#ff8000"},
        {U" a \t b ", U"a \t b"},
        {U"\u3000x\u00A0", U"\u3000x\u00A0"},
        {U"\vx\f", U"\vx\f"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << testing::PrintToString(c.text);
    }
}

struct NumberCase {
    std::u32string text;
    double value;
};

TEST(TextToNumber, ReadsTheLeadingNumberLeniently) {
    // Blanks are skipped even within a number or its prefix, so "& H10" is 16. An exponent without
    // digits is ignored: "3E+" is 3. A prefixed number ends at the first digit foreign to its
    // base, so "&O8" is 0. In the NUL case the escape takes three octal digits, which leaves the 2
    // as a character of its own.
    const NumberCase cases[] = {
        {U"", 0},        {U"abc", 0},          {U"42", 42},
        {U"+5", 5},      {U"-12.75", -12.75},  {U"7abc", 7},
        {U"1 2", 12},    {U"1\t2\n3", 123},    {U" - 4", -4},
        {U"1,5", 1},     {U"2E2", 200},        {U"2e-1", 0.2},
        {U"1.5E+1", 15}, {U"3E", 3},           {U"3E+", 3},
        {U"1.x", 1},     {U"1.2.3", 1.2},      {U"&HFF", 255},
        {U"&hff", 255},  {U"&H1g", 1},         {U"&O17", 15},
        {U"&o777", 511}, {U"&O8", 0},          {U"& H10", 16},
        {U"&X10", 0},    {U"\uFF11\uFF12", 0}, // full-width digits are not digits
        {U"1\0002"s, 1}, {U"7\U0001F600", 7},  {U"\U0001F6007", 0},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.value) << testing::PrintToString(c.text);
    }
}

TEST(TextToNumber, BeyondTheRangeOfADoubleGivesInfinityOfTheRightSign) {
    EXPECT_EQ(TextToNumber(U"1e999"), HUGE_VAL);
    EXPECT_EQ(TextToNumber(U"-1e999"), -HUGE_VAL);
    EXPECT_EQ(TextToNumber(U"0.5e999"), HUGE_VAL);
    // Four hundred nines lie beyond the largest double, about 1.8e308, without any exponent. Too
    // small a number becomes 0, and a zero stays zero whatever its exponent.
    EXPECT_EQ(TextToNumber(std::u32string(400, U'9')), HUGE_VAL);
    EXPECT_EQ(TextToNumber(U"1e-999"), 0);
    EXPECT_EQ(TextToNumber(U"0e999"), 0);
}

// Comparisons with NaN are false, so a clamp built on them would let it through. The words that
// some number parsers accept are tried here, as are exponents too long for an integer and 300 hex
// digits, whose 1200 bits overflow a double.
TEST(TextToNumber, IsNeverNaN) {
    const std::u32string texts[] = {
        U"nan",
        U"NaN",
        U"inf",
        U"-inf",
        U"infinity",
        U"0e0",
        U"-0",
        U"&H",
        U"&O",
        U"&H" + std::u32string(300, U'F'),
        U"1e9999999999999999999",
        U"-1e-9999999999999999999",
        std::u32string(100000, U'9'),
    };
    for (const auto &text : texts) {
        EXPECT_FALSE(std::isnan(TextToNumber(text))) << testing::PrintToString(text.substr(0, 30));
    }
}

TEST(NumberText, WritesPlainDecimalDigits) {
    EXPECT_EQ(ComponentText(0), "0");
    EXPECT_EQ(ComponentText(7), "7");
    EXPECT_EQ(ComponentText(255), "255");
    EXPECT_EQ(ValueText(0), "0");
    EXPECT_EQ(ValueText(255), "255");
    EXPECT_EQ(ValueText(65280), "65280");
    EXPECT_EQ(ValueText(16777215), "16777215");
}

} // namespace
} // namespace tinctara
