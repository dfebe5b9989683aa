/*
 * Checks which texts are taken as a colour handed over by a user, and what each one yields. One
 * parameterised test compares the whole result, so a plain colour, a number with several readings,
 * a mapped colour and a refusal with its reason are told apart. The groups of cases below it
 * differ in the kind of result they expect. A last test covers the reader of colour names alone.
 */
#include "exchange/ColourText.h"
#include "RgbPrinting.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace tinctara::test {
namespace {

// An empty colour means that the text is no colour at all. A refusal with a reason is a value of
// HandedColour and so is not empty.
struct TextCase {
    const char16_t *text;
    std::optional<HandedColour> colour;
};

// Quotes the text, so that blanks at its ends show in a failure.
void PrintTo(const TextCase &c, std::ostream *os) {
    *os << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class ColourTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(ColourTextTest, ReadsTheFormsUsersCarryAndNothingElse) {
    const TextCase &c = GetParam();
    EXPECT_EQ(ColourFromText(QString::fromUtf16(c.text)), c.colour);
}

constexpr Rgb ParsedOrange{255, 128, 0};

// Each of these gives exactly one colour. A three-digit hex doubles its digits, so #F80 is FF, 88,
// 00 or (255, 136, 0). 0x000080FF is taken with red in the low byte because its eight digits spell
// out the top byte. 8421504 is 0x808080, the same in both byte orders, so there is nothing to ask.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ColourTextTest,
    ::testing::Values(
        TextCase{u"#FF8000", ParsedOrange}, TextCase{u"#ff8000", ParsedOrange},
        TextCase{u"FF8000", ParsedOrange}, TextCase{u"fFaA09", Rgb{255, 170, 9}},
        TextCase{u"#F80", Rgb{255, 136, 0}}, TextCase{u"rgb(255, 128, 0)", ParsedOrange},
        TextCase{u"rgb(255,128,0)", ParsedOrange}, TextCase{u"RGB( 0 , 0 , 1 )", Rgb{0, 0, 1}},
        TextCase{u"orange", Rgb{255, 165, 0}}, TextCase{u"DarkSlateBlue", Rgb{72, 61, 139}},
        // What a copy from a terminal or an editor brings along.
        TextCase{u"  #FF8000\n", ParsedOrange}, TextCase{u"\tFF8000 ", ParsedOrange},
        // The colour forms of other programs, which say their byte order.
        TextCase{u"rgb(255 128 0)", ParsedOrange}, TextCase{u"hsl(30, 100%, 50%)", ParsedOrange},
        TextCase{u"&H000080FF&", ParsedOrange}, TextCase{u"0x000080FF", ParsedOrange},
        TextCase{u"RGB(255, 128, 0)", ParsedOrange}, TextCase{u"255, 128, 0", ParsedOrange},
        // A number whose readings give one colour.
        TextCase{u"8421504", Rgb{128, 128, 128}}, TextCase{u"0x808080", Rgb{128, 128, 128}}));

// 123456 is 0x01E240. With red low it is (64, 226, 1), with red high (1, 226, 64), and as six hex
// digits 12, 34, 56 it is (18, 52, 86). 33023 has five digits, so it has no hex reading.
INSTANTIATE_TEST_SUITE_P(
    ReadMoreThanOneWay, ColourTextTest,
    ::testing::Values(TextCase{u"33023", AmbiguousNumber{{255, 128, 0}, {0, 128, 255}}},
                      TextCase{u"0x80FF", AmbiguousNumber{{255, 128, 0}, {0, 128, 255}}},
                      TextCase{u"123456",
                               AmbiguousNumber{{64, 226, 1}, {1, 226, 64}, Rgb{18, 52, 86}}}));

// Read as RRGGBBAA, #FFFF8000 has alpha 00 and gives no opaque colour. Read as AARRGGBB, its alpha
// is FF and the rest is orange. The last case lies outside sRGB and carries the colour it was
// mapped to.
INSTANTIATE_TEST_SUITE_P(
    NewForms, ColourTextTest,
    ::testing::Values(TextCase{u"oklch(0.7319 0.1858 52.98)", ParsedOrange},
                      TextCase{u"hwb(30 0% 0%)", ParsedOrange},
                      TextCase{u"$000080FF", ParsedOrange},
                      TextCase{u"rebeccapurple", Rgb{102, 51, 153}},
                      TextCase{u"≈ darkorange", Rgb{255, 140, 0}},
                      TextCase{u"#FFFF8000", AlphaReadings{std::nullopt, Rgb{255, 128, 0}}},
                      TextCase{u"oklch(70% 0.19 55)", OutOfGamut{{244, 118, 0}}}));

// Said as such, not as "no colour".
INSTANTIATE_TEST_SUITE_P(
    RefusedWithTheirReason, ColourTextTest,
    ::testing::Values(TextCase{u"#80FF8000", ColourTextRefusal::Translucent},
                      TextCase{u"transparent", ColourTextRefusal::Translucent},
                      TextCase{u"lab(50 50 0 / 50%)", ColourTextRefusal::Translucent},
                      TextCase{u"$80000005", ColourTextRefusal::PascalSystemColour}));

// An out-of-range value such as 16777216, one more than 24 bits hold, ends here as no colour
// without a reason, although ReadColourText names one for it.
INSTANTIATE_TEST_SUITE_P(
    Refused, ColourTextTest,
    ::testing::Values(TextCase{u"", std::nullopt}, TextCase{u"   ", std::nullopt},
                      TextCase{u"#FF800", std::nullopt}, TextCase{u"FF80000", std::nullopt},
                      TextCase{u"#FF80000", std::nullopt}, TextCase{u"GG0000", std::nullopt},
                      TextCase{u"#GG0000", std::nullopt},
                      // QColor reads these, but they are no colour value a user hands over.
                      TextCase{u"#FFF888000", std::nullopt}, TextCase{u"F80", std::nullopt},
                      TextCase{u"FF 800", std::nullopt}, TextCase{u"ＦＦ８０００", std::nullopt},
                      TextCase{u"rgb(256, 0, 0)", std::nullopt},
                      TextCase{u"rgb(２５５, 0, 0)", std::nullopt},
                      TextCase{u"rgb(255, 128)", std::nullopt},
                      TextCase{u"rgb(-1, 0, 0)", std::nullopt},
                      TextCase{u"rgba(255, 128, 0, 1)", std::nullopt},
                      TextCase{u"no colour", std::nullopt}, TextCase{u"orange juice", std::nullopt},
                      // Forms refused as such are not read as names either.
                      TextCase{u"16777216", std::nullopt}, TextCase{u"0x01000000", std::nullopt},
                      TextCase{u"&H010080FF&", std::nullopt}, TextCase{u"256, 0, 0", std::nullopt},
                      TextCase{u"hsl(361, 0%, 0%)", std::nullopt}));

// The name reader ignores case and surrounding blanks but must turn down hex texts and
// transparent, which QColor itself would accept.
TEST(ColourFromName, ReadsNamesOnly) {
    EXPECT_EQ(ColourFromName(u" orange\n"), QColor(255, 165, 0));
    EXPECT_EQ(ColourFromName(u"DarkSlateBlue"), QColor(72, 61, 139));
    for (const char16_t *refused : {u"", u"  ", u"transparent", u"#FF8000", u"#FFF888000"}) {
        EXPECT_EQ(ColourFromName(refused), std::nullopt)
            << QString::fromUtf16(refused).toStdString();
    }
}

} // namespace
} // namespace tinctara::test
