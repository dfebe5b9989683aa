#include "model/ColourForms.h"
#include "RgbPrinting.h"
#include "TestColours.h"
#include "model/ColourTextReading.h"
#include "model/Hsl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace tinctara {

void PrintTo(const AmbiguousNumber &r, std::ostream *out) {
    *out << "red low ";
    PrintTo(r.redLow, out);
    *out << " or red high ";
    PrintTo(r.redHigh, out);
    if (r.hexText) {
        *out << " or hex text ";
        PrintTo(*r.hexText, out);
    }
}

namespace {

constexpr Rgb Orange{255, 128, 0};
constexpr Rgb OrangeRedHigh{0, 128, 255};
// Its HSL in whole numbers is hsl(210, 50%, 8%), which is nearest to (10, 20, 31).
constexpr Rgb DarkBlue{10, 20, 30};

std::u32string Utf32(const std::string &ascii) {
    return {ascii.begin(), ascii.end()};
}

TEST(ColourForms, EachHasItsStableName) {
    const struct {
        ColourForm form;
        const char *name;
    } cases[] = {{ColourForm::Hex, "hex"},
                 {ColourForm::CssHex, "css-hex"},
                 {ColourForm::CssRgb, "css-rgb"},
                 {ColourForm::Hsl, "hsl"},
                 {ColourForm::Value, "value"},
                 {ColourForm::ValueRedHigh, "value-red-high"},
                 {ColourForm::CColorref, "c-colorref"},
                 {ColourForm::Vb, "vb"},
                 {ColourForm::Win32Rgb, "win32-rgb"},
                 {ColourForm::Components, "components"}};
    ASSERT_EQ(std::size(cases), std::size(AllColourForms));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(AllColourForms[i], cases[i].form) << cases[i].name;
        EXPECT_EQ(ColourFormName(cases[i].form), cases[i].name);
        EXPECT_EQ(ColourFormNamed(cases[i].name), cases[i].form) << cases[i].name;
    }
    for (const char *name : {"", "Hex", "css_hex", "hex ", "rgb"}) {
        EXPECT_EQ(ColourFormNamed(name), std::nullopt) << name;
    }
}

struct WrittenCase {
    Rgb colour;
    ColourForm form;
    const char *text;
    ColourTextReading reading;
};

TEST(ColourForms, WriteEachFormAndReadItBack) {
    const WrittenCase cases[] = {
        {Black, ColourForm::Hex, "000000", Black},
        {Black, ColourForm::CssHex, "#000000", Black},
        {Black, ColourForm::CssRgb, "rgb(0, 0, 0)", Black},
        {Black, ColourForm::Hsl, "hsl(0, 0%, 0%)", Black},
        {Black, ColourForm::Value, "0", Black},
        {Black, ColourForm::ValueRedHigh, "0", Black},
        {Black, ColourForm::CColorref, "0x00000000", Black},
        {Black, ColourForm::Vb, "&H00000000&", Black},
        {Black, ColourForm::Win32Rgb, "RGB(0, 0, 0)", Black},
        {Black, ColourForm::Components, "0, 0, 0", Black},
        {White, ColourForm::Hex, "FFFFFF", White},
        {White, ColourForm::CssHex, "#ffffff", White},
        {White, ColourForm::CssRgb, "rgb(255, 255, 255)", White},
        {White, ColourForm::Hsl, "hsl(0, 0%, 100%)", White},
        {White, ColourForm::Value, "16777215", White},
        {White, ColourForm::ValueRedHigh, "16777215", White},
        {White, ColourForm::CColorref, "0x00FFFFFF", White},
        {White, ColourForm::Vb, "&H00FFFFFF&", White},
        {White, ColourForm::Win32Rgb, "RGB(255, 255, 255)", White},
        {White, ColourForm::Components, "255, 255, 255", White},
        {Orange, ColourForm::Hex, "FF8000", Orange},
        {Orange, ColourForm::CssHex, "#ff8000", Orange},
        {Orange, ColourForm::CssRgb, "rgb(255, 128, 0)", Orange},
        {Orange, ColourForm::Hsl, "hsl(30, 100%, 50%)", Orange},
        {Orange, ColourForm::Value, "33023", AmbiguousNumber{Orange, OrangeRedHigh}},
        {Orange, ColourForm::ValueRedHigh, "16744448", AmbiguousNumber{OrangeRedHigh, Orange}},
        {Orange, ColourForm::CColorref, "0x000080FF", Orange},
        {Orange, ColourForm::Vb, "&H000080FF&", Orange},
        {Orange, ColourForm::Win32Rgb, "RGB(255, 128, 0)", Orange},
        {Orange, ColourForm::Components, "255, 128, 0", Orange},
        {DarkBlue, ColourForm::Hex, "0A141E", DarkBlue},
        {DarkBlue, ColourForm::CssHex, "#0a141e", DarkBlue},
        {DarkBlue, ColourForm::CssRgb, "rgb(10, 20, 30)", DarkBlue},
        {DarkBlue, ColourForm::Hsl, "hsl(210, 50%, 8%)", Rgb{10, 20, 31}},
        {DarkBlue, ColourForm::Value, "1971210", AmbiguousNumber{DarkBlue, Rgb{30, 20, 10}}},
        {DarkBlue, ColourForm::ValueRedHigh, "660510",
         AmbiguousNumber{Rgb{30, 20, 10}, DarkBlue, Rgb{0x66, 0x05, 0x10}}},
        {DarkBlue, ColourForm::CColorref, "0x001E140A", DarkBlue},
        {DarkBlue, ColourForm::Vb, "&H001E140A&", DarkBlue},
        {DarkBlue, ColourForm::Win32Rgb, "RGB(10, 20, 30)", DarkBlue},
        {DarkBlue, ColourForm::Components, "10, 20, 30", DarkBlue},
    };
    for (const WrittenCase &c : cases) {
        SCOPED_TRACE(std::string(ColourFormName(c.form)) + " " + c.text);
        EXPECT_EQ(WriteColour(c.form, c.colour), c.text);
        EXPECT_EQ(ReadColourText(Utf32(c.text)), c.reading);
    }
}

struct ReadCase {
    std::u32string text;
    ColourTextReading reading;
};

std::ostream &operator<<(std::ostream &out, const ReadCase &c) {
    return out << testing::PrintToString(c.text);
}

TEST(ReadColourText, TakesEachFormInItsVariants) {
    const ReadCase cases[] = {
        // The hex box's own reading: six hex digits of either case, six decimal digits too.
        {U"ff8000", Orange},
        {U"  Ff8000 \t\r\n", Orange},
        {U"0a141E", Rgb{10, 20, 30}},
        {U"1ABCDE", Rgb{0x1A, 0xBC, 0xDE}},
        {U"#FF8000", Orange},
        {U"\n#f80", Rgb{255, 136, 0}},
        {U"rgb(255 128 0)", Orange},
        {U"rgb(255,128,0)", Orange},
        {U"RGB ( 255 ,\t128 , 0 )", Orange},
        {U"rGb(007, 0128, 0)", Rgb{7, 128, 0}},
        {U"hsl(30 100% 50%)", Orange},
        {U"HSL(30, 100%, 50%)", Orange},
        {U"hsl(360, 100%, 50%)", Rgb{255, 0, 0}},
        {U"hsl(120, 100%, 25%)", Rgb{0, 128, 0}},
        {U"255,128,0", Orange},
        {U"255 ,128,  0", Orange},
        {U"&H000080FF&", Orange},
        {U"&h80ff", Orange},
        {U"&H000080FF", Orange},
        {U"&HFF&", Rgb{255, 0, 0}},
        {U"0X000080ff", Orange},
        {U"0x00080FF", Orange},
        // Either byte order, unless both give the same colour.
        {U"33023", AmbiguousNumber{Orange, OrangeRedHigh}},
        {U"0x80FF", AmbiguousNumber{Orange, OrangeRedHigh}},
        {U"0x0080ff", AmbiguousNumber{Orange, OrangeRedHigh}},
        {U"0xFF8000", AmbiguousNumber{OrangeRedHigh, Orange}},
        {U"1", AmbiguousNumber{Rgb{1, 0, 0}, Rgb{0, 0, 1}}},
        // Six decimal digits are a value and a hex text at once.
        {U"123456",
         AmbiguousNumber{Rgb{0x40, 0xE2, 0x01}, Rgb{0x01, 0xE2, 0x40}, Rgb{0x12, 0x34, 0x56}}},
        {U"033023", AmbiguousNumber{Orange, OrangeRedHigh, Rgb{0x03, 0x30, 0x23}}},
        {U"065280", AmbiguousNumber{Rgb{0, 255, 0}, Rgb{0, 255, 0}, Rgb{0x06, 0x52, 0x80}}},
        {U"000001", AmbiguousNumber{Rgb{1, 0, 0}, Rgb{0, 0, 1}}},
        {U"000000", Black},
        {U"00000001", AmbiguousNumber{Rgb{1, 0, 0}, Rgb{0, 0, 1}}},
        {U"0", Black},
        {U"65280", Rgb{0, 255, 0}},
        {U"0x00FF00", Rgb{0, 255, 0}},
        {U"0xffffff", White},
        {U"16777215", White},
        {U"8421504", Rgb{128, 128, 128}},
    };
    for (const ReadCase &c : cases) {
        EXPECT_EQ(ReadColourText(c.text), c.reading) << c;
    }
}

TEST(ReadColourText, RefusesWithTheReason) {
    const ReadCase cases[] = {
        {U"16777216", ColourTextRefusal::ValueAbove16777215},
        {U"99999999999999999999999999", ColourTextRefusal::ValueAbove16777215},
        {U"0x01000000", ColourTextRefusal::TopByteNotZero},
        {U"0x1000000", ColourTextRefusal::TopByteNotZero},
        {U"&H01000000&", ColourTextRefusal::TopByteNotZero},
        {U"&hFFFFFFFF", ColourTextRefusal::TopByteNotZero},
        {U"rgb(256, 0, 0)", ColourTextRefusal::ComponentAbove255},
        {U"RGB(0 0 300)", ColourTextRefusal::ComponentAbove255},
        {U"0, 1000, 0", ColourTextRefusal::ComponentAbove255},
        {U"hsl(361, 0%, 0%)", ColourTextRefusal::HslOutOfRange},
        {U"hsl(0, 101%, 0%)", ColourTextRefusal::HslOutOfRange},
        {U"hsl(0, 0%, 101%)", ColourTextRefusal::HslOutOfRange},
        // No form at all; a colour name among them.
        {U"", ColourTextRefusal::NotAForm},
        {U" \t\n", ColourTextRefusal::NotAForm},
        {U"red", ColourTextRefusal::NotAForm},
        {U"0x000000001", ColourTextRefusal::NotAForm},
        {U"0x", ColourTextRefusal::NotAForm},
        {U"0x12g4", ColourTextRefusal::NotAForm},
        {U"&H", ColourTextRefusal::NotAForm},
        {U"&H&", ColourTextRefusal::NotAForm},
        {U"&HFF&&", ColourTextRefusal::NotAForm},
        {U"&HFFFFFFFFF", ColourTextRefusal::NotAForm},
        {U"#ff80", ColourTextRefusal::NotAForm},
        {U"#ff800", ColourTextRefusal::NotAForm},
        {U"#ff80000", ColourTextRefusal::NotAForm},
        {U"# ff8000", ColourTextRefusal::NotAForm},
        {U"#ff8000ff", ColourTextRefusal::NotAForm},
        {U"ff 8000", ColourTextRefusal::NotAForm},
        {U"ＦＦ８０００", ColourTextRefusal::NotAForm},
        {U"-5", ColourTextRefusal::NotAForm},
        {U"+5", ColourTextRefusal::NotAForm},
        {U"12.5", ColourTextRefusal::NotAForm},
        {U"255 128 0", ColourTextRefusal::NotAForm},
        {U"255, 128", ColourTextRefusal::NotAForm},
        {U"255, 128, 0, 0", ColourTextRefusal::NotAForm},
        {U"255,,128, 0", ColourTextRefusal::NotAForm},
        {U"rgb(1, 2 3)", ColourTextRefusal::NotAForm},
        {U"rgb(1,2)", ColourTextRefusal::NotAForm},
        {U"rgb(1.5, 2, 3)", ColourTextRefusal::NotAForm},
        {U"rgb(1, 2, 3", ColourTextRefusal::NotAForm},
        {U"rgb(1, 2, 3) x", ColourTextRefusal::NotAForm},
        {U"rgb(100%, 0%, 0%)", ColourTextRefusal::NotAForm},
        {U"rgba(1, 2, 3)", ColourTextRefusal::NotAForm},
        {U"hsl(30, 100, 50)", ColourTextRefusal::NotAForm},
        {U"hsl(30%, 100%, 50%)", ColourTextRefusal::NotAForm},
        {U"hsl(30deg, 100%, 50%)", ColourTextRefusal::NotAForm},
    };
    for (const ReadCase &c : cases) {
        EXPECT_EQ(ReadColourText(c.text), c.reading) << c;
    }
}

// The sanitizer build runs far slower: there every 251st colour, a stride that
// walks through every component value.
#ifdef TINCTARA_SANITIZE
constexpr int32_t ColourStride = 251;
#else
constexpr int32_t ColourStride = 1;
#endif

// Each whole number of hsl() is within half a unit of the colour's exact HSL. A component
// moves by at most 2 per unit of lightness, 1/2 per unit of saturation and 1/60 per degree of
// hue, so by at most 255 * (2 * 0.005 + 0.5 * 0.005 + 0.5 / 60) = 5.3 before its own rounding.
constexpr int HslSlack = 5;

// Whether the reading gives the colour where the form that wrote it reads: the one colour, or
// among several readings the one of that form.
bool ReadsAs(const ColourTextReading &reading, ColourForm form, Rgb colour) {
    if (const Rgb *one = std::get_if<Rgb>(&reading)) {
        return *one == colour;
    }
    const AmbiguousNumber *several = std::get_if<AmbiguousNumber>(&reading);
    if (several == nullptr) {
        return false;
    }
    switch (form) {
    case ColourForm::Value:
        return several->redLow == colour;
    case ColourForm::ValueRedHigh:
        return several->redHigh == colour;
    case ColourForm::Hex:
        // Left out where it is one of the other two.
        return several->hexText ? *several->hexText == colour
                                : several->redLow == colour || several->redHigh == colour;
    default:
        return false;
    }
}

// The first text of the slice that does not come back, empty when all do; every slices-th
// colour from the first. worstHsl grows to the largest HSL difference seen.
std::string FirstTextNotReadBack(int32_t first, int32_t slices, int &worstHsl) {
    std::u32string text;
    for (int32_t value = first * ColourStride; value <= 0xFFFFFF; value += slices * ColourStride) {
        const Rgb colour{value >> 16, (value >> 8) & 0xFF, value & 0xFF};
        for (const ColourForm form : AllColourForms) {
            const std::string written = WriteColour(form, colour);
            text.assign(written.begin(), written.end());
            const ColourTextReading reading = ReadColourText(text);
            bool readBack = false;
            if (form == ColourForm::Hsl) {
                if (const Rgb *back = std::get_if<Rgb>(&reading)) {
                    for (const int difference : {back->red - colour.red, back->green - colour.green,
                                                 back->blue - colour.blue}) {
                        worstHsl = std::max(worstHsl, std::abs(difference));
                    }
                    readBack = worstHsl <= HslSlack;
                }
            } else {
                readBack = ReadsAs(reading, form, colour);
            }
            if (!readBack) {
                return written;
            }
        }
    }
    return {};
}

// Some 170 million texts: the walk is shared among a few threads.
TEST(ColourForms, EveryColourComesBackFromEveryForm) {
    const int32_t slices = std::clamp<int32_t>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::string> failures(slices);
    std::vector<int> worstHsl(slices);
    {
        std::vector<std::jthread> walks;
        for (int32_t i = 0; i < slices; ++i) {
            walks.emplace_back(
                [&, i] { failures[i] = FirstTextNotReadBack(i, slices, worstHsl[i]); });
        }
    }
    for (const std::string &failure : failures) {
        EXPECT_EQ(failure, "");
    }
    RecordProperty("WorstHslDifference", *std::max_element(worstHsl.begin(), worstHsl.end()));
}

} // namespace
} // namespace tinctara
