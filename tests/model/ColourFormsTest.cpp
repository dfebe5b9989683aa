/*
 * Checks the writing of a colour in each of the text forms and the reading of such texts back into
 * colours. Tables give fixed texts with the exact reading they must have: one colour, several
 * readings, a colour mapped into sRGB, or a refusal with its reason. The last test instead walks
 * through the colours in all forms, writing, reading and comparing, shared among threads.
 * WholeNumbered and ReadsAs decide there what counts as having come back, since some forms round
 * and others can be read in more than one way.
 */
#include "model/ColourForms.h"
#include "RgbPrinting.h"
#include "TestColours.h"
#include "model/ColourNames.h"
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

// Stands in the namespace tinctara itself, as do the two printers below: GoogleTest finds PrintTo
// by the argument's namespace, and that lookup does not enter an unnamed one.
void PrintTo(const AmbiguousNumber &r, std::ostream *out) {
    *out << "red low ";
    PrintTo(r.redLow, out);
    *out << " or red high ";
    PrintTo(r.redHigh, out);
    // Present only for six decimal digits whose hex reading is neither of the other two colours.
    if (r.hexText) {
        *out << " or hex text ";
        PrintTo(*r.hexText, out);
    }
}

void PrintTo(const AlphaReadings &r, std::ostream *out) {
    *out << "RRGGBBAA ";
    // Both branches of the conditional must have one type, so the streamed text is cast to void
    // like the call beside it. An empty reading is one whose alpha is not opaque.
    r.rrggbbaa ? PrintTo(*r.rrggbbaa, out) : void(*out << "translucent");
    *out << " or AARRGGBB ";
    r.aarrggbb ? PrintTo(*r.aarrggbb, out) : void(*out << "translucent");
}
void PrintTo(const OutOfGamut &r, std::ostream *out) {
    *out << "out of gamut, mapped to ";
    PrintTo(r.mapped, out);
}

namespace {

constexpr Rgb Orange{255, 128, 0};
// The number that gives Orange with red in the low byte gives this colour with red in the high
// byte.
constexpr Rgb OrangeRedHigh{0, 128, 255};
// Its HSL in whole numbers is hsl(210, 50%, 8%), which is nearest to (10, 20, 31).
constexpr Rgb DarkBlue{10, 20, 30};
// At the sRGB gamut's edge, where the perceptual forms reach their extremes.
constexpr Rgb Blue{0, 0, 255};

// ASCII and the name form's "≈", the only other character a form writes.
std::u32string Utf32(const std::string &utf8) {
    std::u32string text;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // The mark takes three bytes in UTF-8. Near the end compare sees fewer than three, which
        // cannot be equal, so nothing is read past the text.
        if (utf8.compare(i, 3, "≈") == 0) {
            text.push_back(U'≈');
            // Skips two bytes here and the third with the loop's own step.
            i += 2;
        } else {
            // A plain char may be signed, and a byte above 7F would then turn into a huge code
            // point. One byte becomes one character, which is right for ASCII only.
            text.push_back(static_cast<unsigned char>(utf8[i]));
        }
    }
    return text;
}

TEST(ColourForms, EachHasItsStableName) {
    // In the order of AllColourForms, since the loop compares the two position by position.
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
                 {ColourForm::Components, "components"},
                 {ColourForm::Hsv, "hsv"},
                 {ColourForm::Hwb, "hwb"},
                 {ColourForm::Cmyk, "cmyk"},
                 {ColourForm::Xyz, "xyz"},
                 {ColourForm::Lab, "lab"},
                 {ColourForm::Lch, "lch"},
                 {ColourForm::Oklab, "oklab"},
                 {ColourForm::Oklch, "oklch"},
                 {ColourForm::Pascal, "pascal"},
                 {ColourForm::Name, "name"}};
    // An ASSERT, because the loop indexes both arrays and must not run when one is shorter. It
    // also fails when a form is added without a name here.
    ASSERT_EQ(std::size(cases), std::size(AllColourForms));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(AllColourForms[i], cases[i].form) << cases[i].name;
        EXPECT_EQ(ColourFormName(cases[i].form), cases[i].name);
        EXPECT_EQ(ColourFormNamed(cases[i].name), cases[i].form) << cases[i].name;
    }
    // The lookup is exact: another case, an underscore for the hyphen, a blank at the end or a
    // shortened name finds nothing.
    for (const char *name : {"", "Hex", "css_hex", "hex ", "rgb"}) {
        EXPECT_EQ(ColourFormNamed(name), std::nullopt) << name;
    }
}

// The reading is kept apart from the colour, because a rounded form comes back as a neighbour and
// a plain number with several readings.
struct WrittenCase {
    Rgb colour;
    ColourForm form;
    const char *text;
    ColourTextReading reading;
};

TEST(ColourForms, WriteEachFormAndReadItBack) {
    // Value is red + 256 * green + 65536 * blue, so Orange is 255 + 32768 = 33023. ValueRedHigh
    // swaps red and blue: 16711680 + 32768 = 16744448. For DarkBlue that is 660510, which has six
    // digits and so reads as hex 66, 05, 10 too. Black and White are the same in both byte orders
    // and give one colour. In cmyk DarkBlue's key is 1 - 30/255, written 88%. Reading back, 0.12 *
    // 255 = 30.6 gives blue 31, and 67% of 30.6 = 20.5 gives green 21.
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
        // The whole-numbered forms come back near the colour only, as hsl does.
        {Black, ColourForm::Hsv, "hsv(0, 0%, 0%)", Black},
        {Black, ColourForm::Hwb, "hwb(0 0% 100%)", Black},
        {Black, ColourForm::Cmyk, "cmyk(0%, 0%, 0%, 100%)", Black},
        {Black, ColourForm::Pascal, "$00000000", Black},
        {Black, ColourForm::Name, "black", Black},
        {White, ColourForm::Hsv, "hsv(0, 0%, 100%)", White},
        {White, ColourForm::Hwb, "hwb(0 100% 0%)", White},
        {White, ColourForm::Cmyk, "cmyk(0%, 0%, 0%, 0%)", White},
        {White, ColourForm::Pascal, "$00FFFFFF", White},
        {White, ColourForm::Name, "white", White},
        {Orange, ColourForm::Hsv, "hsv(30, 100%, 100%)", Orange},
        {Orange, ColourForm::Hwb, "hwb(30 0% 0%)", Orange},
        {Orange, ColourForm::Cmyk, "cmyk(0%, 50%, 100%, 0%)", Orange},
        {Orange, ColourForm::Pascal, "$000080FF", Orange},
        {Orange, ColourForm::Name, "≈ darkorange", Rgb{0xFF, 0x8C, 0x00}},
        {DarkBlue, ColourForm::Hsv, "hsv(210, 67%, 12%)", Rgb{10, 20, 31}},
        {DarkBlue, ColourForm::Hwb, "hwb(210 4% 88%)", Rgb{10, 20, 31}},
        {DarkBlue, ColourForm::Cmyk, "cmyk(67%, 33%, 0%, 88%)", Rgb{10, 21, 31}},
        {DarkBlue, ColourForm::Pascal, "$001E140A", DarkBlue},
        {DarkBlue, ColourForm::Name, "≈ midnightblue", Rgb{0x19, 0x19, 0x70}},
        {Blue, ColourForm::Hsv, "hsv(240, 100%, 100%)", Blue},
        {Blue, ColourForm::Hwb, "hwb(240 0% 0%)", Blue},
        {Blue, ColourForm::Cmyk, "cmyk(100%, 100%, 0%, 0%)", Blue},
        {Blue, ColourForm::Pascal, "$00FF0000", Blue},
        {Blue, ColourForm::Name, "blue", Blue},
        // The perceptual forms, written out from CSS Color 4's matrices, come back exactly.
        {Black, ColourForm::Xyz, "color(xyz-d65 0 0 0)", Black},
        {Black, ColourForm::Lab, "lab(0 0 0)", Black},
        {Black, ColourForm::Lch, "lch(0 0 0)", Black},
        {Black, ColourForm::Oklab, "oklab(0 0 0)", Black},
        {Black, ColourForm::Oklch, "oklch(0 0 0)", Black},
        {White, ColourForm::Xyz, "color(xyz-d65 0.95046 1 1.0891)", White},
        {White, ColourForm::Lab, "lab(100 0 0)", White},
        {White, ColourForm::Lch, "lch(100 0 0)", White},
        {White, ColourForm::Oklab, "oklab(1 0 0)", White},
        {White, ColourForm::Oklch, "oklch(1 0 0)", White},
        {Orange, ColourForm::Xyz, "color(xyz-d65 0.48958 0.367 0.0451)", Orange},
        {Orange, ColourForm::Lab, "lab(67.82 45.49 74.84)", Orange},
        {Orange, ColourForm::Lch, "lch(67.82 87.58 58.71)", Orange},
        {Orange, ColourForm::Oklab, "oklab(0.7319 0.11186 0.14836)", Orange},
        {Orange, ColourForm::Oklch, "oklch(0.7319 0.1858 52.98)", Orange},
        {DarkBlue, ColourForm::Xyz, "color(xyz-d65 0.0061 0.0066 0.0132)", DarkBlue},
        {DarkBlue, ColourForm::Lab, "lab(5.85 -1.5 -8.25)", DarkBlue},
        {DarkBlue, ColourForm::Lch, "lch(5.85 8.39 259.73)", DarkBlue},
        {DarkBlue, ColourForm::Oklab, "oklab(0.187 -0.00895 -0.0237)", DarkBlue},
        {DarkBlue, ColourForm::Oklch, "oklch(0.187 0.02534 249.32)", DarkBlue},
        {Blue, ColourForm::Xyz, "color(xyz-d65 0.18048 0.0722 0.9505)", Blue},
        {Blue, ColourForm::Lab, "lab(29.57 68.29 -112.03)", Blue},
        {Blue, ColourForm::Lch, "lch(29.57 131.2 301.36)", Blue},
        {Blue, ColourForm::Oklab, "oklab(0.452 -0.03246 -0.31153)", Blue},
        {Blue, ColourForm::Oklch, "oklch(0.452 0.31321 264.05)", Blue},
    };
    for (const WrittenCase &c : cases) {
        // Names the form and the text in a failure, since all rows share the same two checks.
        SCOPED_TRACE(std::string(ColourFormName(c.form)) + " " + c.text);
        EXPECT_EQ(WriteColour(c.form, c.colour), c.text);
        // The expected text is read, not the one just written, so a fault in writing does not show
        // up as one in reading as well.
        EXPECT_EQ(ReadColourText(Utf32(c.text)), c.reading);
    }
}

// The text is in UTF-32, as the reader takes it, so that full-width digits and the ≈ mark are one
// character each.
struct ReadCase {
    std::u32string text;
    ColourTextReading reading;
};

// Standard streams cannot write a u32string, so GoogleTest's own printer turns it into text for
// the failure messages.
std::ostream &operator<<(std::ostream &out, const ReadCase &c) {
    return out << testing::PrintToString(c.text);
}

TEST(ReadColourText, TakesEachFormInItsVariants) {
    // After 0x the number of digits counts, not just the value: 0x00080FF has seven and is read
    // with red low, while 0x0080ff has six and may be either order. 065280 is 0x00FF00, green in
    // both byte orders, yet it stays ambiguous because its digits as hex give (6, 82, 128). 000001
    // has no hex reading of its own, as that would be its red-high one. 00000001 has eight digits
    // and is a plain number. hsl(120, 100%, 25%) puts green at 127.5, which rounds up to 128.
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
    // The reason depends on how far the text fits a form. The long row of nines does not fit in 64
    // bits and must still be called too large instead of wrapping round to some colour. 0x1000000
    // has an allowed length and fails by its top byte, while 0x000000001 has nine digits and is no
    // form, although its value is 1. A component above 255 is named as such, but a fraction or a
    // percentage in rgb() is not read at all.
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
        {U"reds", ColourTextRefusal::NotAForm},
        {U"dark orange", ColourTextRefusal::NotAForm},
        {U"0x000000001", ColourTextRefusal::NotAForm},
        {U"0x", ColourTextRefusal::NotAForm},
        {U"0x12g4", ColourTextRefusal::NotAForm},
        {U"&H", ColourTextRefusal::NotAForm},
        {U"&H&", ColourTextRefusal::NotAForm},
        {U"&HFF&&", ColourTextRefusal::NotAForm},
        {U"&HFFFFFFFFF", ColourTextRefusal::NotAForm},
        {U"#ff800", ColourTextRefusal::NotAForm},
        {U"#ff80000", ColourTextRefusal::NotAForm},
        {U"# ff8000", ColourTextRefusal::NotAForm},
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

TEST(ReadColourText, TakesTheFunctionsOfCssNumbers) {
    // Half of 255 is 127.5 and rounds up to 128.
    const Rgb Grey{128, 128, 128};
    // A percentage is taken of the range that CSS gives the part: 40% in lab is 0.4 * 125 = 50,
    // and 37.5% of oklch's chroma is 0.375 * 0.4 = 0.15. 100grad and 0.25turn are both 90 degrees,
    // and a hue of 390 wraps to 30. Lightness beyond its range is clamped, so lab(120 0 0) is
    // white. Where whiteness and blackness exceed 100% together they are scaled down: 70 of 140 is
    // half, hence the grey.
    const ReadCase cases[] = {
        // CSS Color 4's own conversions of lab(), lch() and oklch() to sRGB.
        {U"lab(70 0 70)", Rgb{195, 169, 14}},
        {U"lab(50 50 0)", Rgb{193, 78, 121}},
        {U"lch(50% 50 0)", Rgb{193, 78, 121}},
        {U"oklch(80% 0.15 160)", Rgb{82, 219, 156}},
        // Percentages, "none", angles, exponents, blanks and case.
        {U"lab(70% 0 70)", Rgb{195, 169, 14}},
        {U"lab(50 40% none)", Rgb{193, 78, 121}},
        {U"LCH( 50 50 0deg )", Rgb{193, 78, 121}},
        {U"lch(50\t50\t0turn)", Rgb{193, 78, 121}},
        {U"lch(50 50 none)", Rgb{193, 78, 121}},
        {U"oklch(0.8 37.5% 160)", Rgb{82, 219, 156}},
        {U"oklch(8e-1 0.15 160DEG)", Rgb{82, 219, 156}},
        {U"oklch(.8 .1 100grad)", Rgb{215, 187, 112}},
        {U"oklch(80% 25% 0.25turn)", Rgb{215, 187, 112}},
        {U"lab(120 0 0)", White},
        {U"lab(-5 0 0)", Black},
        {U"color(xyz-d65 0 0 0)", Black},
        {U"color(xyz 0.9505 1 1.0891)", White},
        {U"hsv(30, 100%, 100%)", Orange},
        {U"hsb(30 100% 100%)", Orange},
        {U"HSV(30, 100, 100)", Orange},
        {U"hwb(30deg 0% 0%)", Orange},
        {U"hwb(0 50% 50%)", Grey},
        {U"hwb(0 70% 70%)", Grey},
        {U"hwb(390 0% 0%)", Orange},
        {U"cmyk(0 50 100 0)", Orange},
        {U"cmyk(0%,50%,100%,0%)", Orange},
        // "/ alpha" where the colour is opaque.
        {U"lab(50 50 0 / 1)", Rgb{193, 78, 121}},
        {U"oklch(80% 0.15 160 / 100%)", Rgb{82, 219, 156}},
        {U"hwb(30 0% 0%/1)", Orange},
    };
    for (const ReadCase &c : cases) {
        EXPECT_EQ(ReadColourText(c.text), c.reading) << c;
    }
}

TEST(ReadColourText, MapsAColourOutsideSrgbAndSaysSo) {
    // The mapped colours follow CSS Color 4's binary search in OkLCh, written out from its
    // sample code.
    const ReadCase cases[] = {
        {U"oklch(70% 0.19 55)", OutOfGamut{{244, 118, 0}}},
        {U"oklch(50% 0.4 150)", OutOfGamut{{0, 124, 37}}},
        {U"oklch(90% 0.3 100)", OutOfGamut{{255, 223, 0}}},
        {U"oklch(100% 0.3 30)", OutOfGamut{White}},
        {U"lab(50 100 -100)", OutOfGamut{{189, 45, 255}}},
        {U"lab(80 -120 40)", OutOfGamut{{0, 224, 147}}},
    };
    // The comparison includes the kind of reading, so the right colour given as a plain Rgb would
    // fail: the reader has to say that it was mapped.
    for (const ReadCase &c : cases) {
        EXPECT_EQ(ReadColourText(c.text), c.reading) << c;
    }
}

// CSS's #RRGGBBAA and Android's and .NET's #AARRGGBB are both eight digits; each opaque reading
// is given, and a text is one colour only where every reading is that colour.
TEST(ReadColourText, NeverReadsAlphaSilentlyTheWrongWay) {
    // Has alpha 80 or FF depending on which end of the digits is taken for the alpha, so only one
    // of its two readings is opaque.
    const Rgb Purple{128, 0, 128};
    // #ff8000ff is opaque both ways and gives two colours, while #FFFFFFFF is white both ways and
    // gives one. In #ff800080 only the leading FF can be an opaque alpha, so just that reading is
    // left. After 0x a top byte of FF is an opaque alpha with red high, unlike 0x000080FF, whose
    // zero top byte means red low. Any other top byte there is refused. In the $ form a top byte
    // other than zero, even FF, is refused as a system colour.
    const ReadCase cases[] = {
        {U"#FFFFFFFF", White},
        {U"#ff8000ff", AlphaReadings{Orange, Rgb{0x80, 0x00, 0xFF}}},
        {U"#FFFF8000", AlphaReadings{std::nullopt, Orange}},
        {U"#ff800080", AlphaReadings{std::nullopt, Purple}},
        {U"#800080ff", AlphaReadings{Purple, std::nullopt}},
        {U"#80ff8000", ColourTextRefusal::Translucent},
        {U"#00000000", ColourTextRefusal::Translucent},
        {U"#f80f", Rgb{255, 136, 0}},
        {U"#ff80", ColourTextRefusal::Translucent},
        {U"#f808", ColourTextRefusal::Translucent},
        {U"0xFFFF8000", Orange},
        {U"0xff0080ff", OrangeRedHigh},
        {U"0x80FF8000", ColourTextRefusal::TopByteNotZero},
        {U"$000080FF", Orange},
        {U"$80ff", Orange},
        {U"$80000005", ColourTextRefusal::PascalSystemColour},
        {U"$FF000000", ColourTextRefusal::PascalSystemColour},
        {U"$", ColourTextRefusal::NotAForm},
        {U"$12G", ColourTextRefusal::NotAForm},
        {U"$000000001", ColourTextRefusal::NotAForm},
        {U"lab(50 50 0 / 0.5)", ColourTextRefusal::Translucent},
        {U"oklch(70% 0.19 55 / 99%)", ColourTextRefusal::Translucent},
        {U"hwb(30 0% 0% / none)", ColourTextRefusal::Translucent},
        {U"transparent", ColourTextRefusal::Translucent},
        {U"Transparent", ColourTextRefusal::Translucent},
    };
    for (const ReadCase &c : cases) {
        EXPECT_EQ(ReadColourText(c.text), c.reading) << c;
    }
}

TEST(ReadColourText, ReadsColourNames) {
    // Case and surrounding blanks do not matter. The mark of an inexact name is accepted with or
    // without its blank, and the result is the named colour itself, not the one the name was
    // written for.
    const ReadCase cases[] = {
        {U"red", Rgb{255, 0, 0}},
        {U" RebeccaPurple\n", Rgb{0x66, 0x33, 0x99}},
        {U"≈ darkorange", Rgb{0xFF, 0x8C, 0x00}},
        {U"≈darkorange", Rgb{0xFF, 0x8C, 0x00}},
    };
    for (const ReadCase &c : cases) {
        EXPECT_EQ(ReadColourText(c.text), c.reading) << c;
    }
}

TEST(ReadColourText, RefusesTheFunctionsOfCssNumbersWithTheReason) {
    // 1e300 is still a finite double and is refused for its size, whereas 1e999 overflows a double
    // and so is no number and no form. Percentages of hsv, hwb and cmyk are not clamped as the
    // lightness of lab is: 101% is refused. Commas are not allowed in lab, and in hsv they must
    // stand between all parts or none. A hue takes angle units only, so 30% and 30px are no form.
    const ReadCase cases[] = {
        {U"hsv(30, 101%, 50%)", ColourTextRefusal::PartOutOfRange},
        {U"hwb(30 -1% 0%)", ColourTextRefusal::PartOutOfRange},
        {U"cmyk(0%, 0%, 0%, 120%)", ColourTextRefusal::PartOutOfRange},
        {U"lab(50 1e300 0)", ColourTextRefusal::PartOutOfRange},
        {U"oklch(0.5 1e200 30)", ColourTextRefusal::PartOutOfRange},
        {U"cmyk(0%, 0%, 0%)", ColourTextRefusal::NotAForm},
        {U"lab(50 50)", ColourTextRefusal::NotAForm},
        {U"lab(50, 50, 0)", ColourTextRefusal::NotAForm},
        {U"lab(50 50 0 /)", ColourTextRefusal::NotAForm},
        {U"lab(50 50 0", ColourTextRefusal::NotAForm},
        {U"lab(50 50 0) x", ColourTextRefusal::NotAForm},
        {U"lab(50 5O 0)", ColourTextRefusal::NotAForm},
        {U"lab(1e999 0 0)", ColourTextRefusal::NotAForm},
        {U"oklch(0.7 0.1 30%)", ColourTextRefusal::NotAForm},
        {U"oklch(0.7 0.1 30px)", ColourTextRefusal::NotAForm},
        {U"hsv(30, 100% 100%)", ColourTextRefusal::NotAForm},
        {U"color(srgb 1 0.5 0)", ColourTextRefusal::NotAForm},
        {U"color(xyz-d50 0 0 0)", ColourTextRefusal::NotAForm},
        {U"xyz(0 0 0)", ColourTextRefusal::NotAForm},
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
// Visits all 16777216 colours.
constexpr int32_t ColourStride = 1;
#endif

// Each whole number of hsl() is within half a unit of the colour's exact HSL. A component
// moves by at most 2 per unit of lightness, 1/2 per unit of saturation and 1/60 per degree of
// hue, so by at most 255 * (2 * 0.005 + 0.5 * 0.005 + 0.5 / 60) = 5.3 before its own rounding.
// hsv(), hwb() and cmyk() move a component by at most 1 per unit of each percentage and 1/60 per
// degree of hue: 255 * (2 * 0.005 + 0.5 / 60) = 4.7 at most.
constexpr int WholeNumbersSlack = 5;

// The forms that round to whole numbers and are allowed WholeNumbersSlack. A form left out here
// has to come back exactly, so a new rounding form must be added.
bool WholeNumbered(ColourForm form) {
    return form == ColourForm::Hsl || form == ColourForm::Hsv || form == ColourForm::Hwb ||
           form == ColourForm::Cmyk;
}

// Whether the reading gives the colour where the form that wrote it reads: the one colour, or
// among several readings the one of that form.
bool ReadsAs(const ColourTextReading &reading, ColourForm form, Rgb colour) {
    // A single colour needs no look at the form. It covers numbers that are the same in both byte
    // orders, such as 8421504 or 0.
    if (const Rgb *one = std::get_if<Rgb>(&reading)) {
        return *one == colour;
    }
    const AmbiguousNumber *several = std::get_if<AmbiguousNumber>(&reading);
    // A refusal, two alpha readings or a mapped colour is no way for a written sRGB colour to come
    // back.
    if (several == nullptr) {
        return false;
    }
    // Each plain number must hold the colour in the reading that matches its own byte order. Found
    // under the other one it would be a mistake: 33023 written as Value counts through redLow
    // only.
    switch (form) {
    case ColourForm::Value:
        return several->redLow == colour;
    case ColourForm::ValueRedHigh:
        return several->redHigh == colour;
    // Six hex digits without a letter are read as a number too. 000001 written for (0, 0, 1) has
    // no hexText, as that equals the red-high reading, so the other two are searched.
    case ColourForm::Hex:
        // Left out where it is one of the other two.
        return several->hexText ? *several->hexText == colour
                                : several->redLow == colour || several->redHigh == colour;
    // The other forms say their byte order and must never come back ambiguous.
    default:
        return false;
    }
}

// The first text of the slice that does not come back, empty when all do; every slices-th
// colour from the first. worstWhole grows to the largest difference seen in a whole-numbered
// form. A name that is not exact reads as the name's own colour.
std::string FirstTextNotReadBack(int32_t first, int32_t slices, int &worstWhole) {
    // Kept outside the loops so that its storage is used again for the many texts that follow.
    std::u32string text;
    // The slices interleave: of 8, the first takes the colours 0, 8, 16 and the second 1, 9, 17,
    // times the stride. Together they visit each colour once. The last step goes past 0xFFFFFF by
    // a few thousand at most, far from overflowing.
    for (int32_t value = first * ColourStride; value <= 0xFFFFFF; value += slices * ColourStride) {
        const Rgb colour{value >> 16, (value >> 8) & 0xFF, value & 0xFF};
        for (const ColourForm form : AllColourForms) {
            const std::string written = WriteColour(form, colour);
            // Only a name can hold the three-byte mark. The other forms are pure ASCII and are
            // copied character by character, which spares them the search.
            if (form == ColourForm::Name) {
                text = Utf32(written);
            } else {
                text.assign(written.begin(), written.end());
            }
            const ColourTextReading reading = ReadColourText(text);
            // Stays false when a whole-numbered form is refused or gives anything but a single
            // colour.
            bool readBack = false;
            if (WholeNumbered(form)) {
                if (const Rgb *back = std::get_if<Rgb>(&reading)) {
                    for (const int difference : {back->red - colour.red, back->green - colour.green,
                                                 back->blue - colour.blue}) {
                        worstWhole = std::max(worstWhole, std::abs(difference));
                    }
                    // Compares the largest difference so far, not just this one. That comes to the
                    // same, because the walk ends at the first text beyond the slack and the
                    // caller starts it from 0.
                    readBack = worstWhole <= WholeNumbersSlack;
                }
            } else if (form == ColourForm::Name && written.starts_with("≈")) {
                // Such a name stands for a near colour, so only its being read as one colour is
                // asked. How near it is goes unchecked here.
                readBack = std::holds_alternative<Rgb>(reading);
            } else {
                readBack = ReadsAs(reading, form, colour);
            }
            if (!readBack) {
                // Ends the slice at its first failure, so worstWhole then covers only the colours
                // up to there.
                return written;
            }
        }
    }
    return {};
}

// Some 335 million texts: the walk is shared among a few threads.
TEST(ColourForms, EveryColourComesBackFromEveryForm) {
    // hardware_concurrency may return 0 when the number is not known. The lower bound keeps one
    // slice, without which nothing would be tested.
    const int32_t slices = std::clamp<int32_t>(std::thread::hardware_concurrency(), 1, 8);
    // Sized before the threads start and not resized later. Each thread writes only its own
    // element of the two vectors, so no lock is needed.
    std::vector<std::string> failures(slices);
    // The elements start at 0, which the running maximum relies on.
    std::vector<int> worstWhole(slices);
    {
        // A jthread joins when it is destroyed, so the end of this block waits for all walks. The
        // results may be read only after it, and the vectors they go into must be declared outside
        // it.
        std::vector<std::jthread> walks;
        for (int32_t i = 0; i < slices; ++i) {
            // The index is captured by value because the loop changes it while the threads run.
            // The rest is captured by reference and outlives them.
            walks.emplace_back(
                [&, i] { failures[i] = FirstTextNotReadBack(i, slices, worstWhole[i]); });
        }
    }
    // Checked here on the test's own thread. An empty text means that the slice came back whole,
    // otherwise the message shows the first text that did not.
    for (const std::string &failure : failures) {
        EXPECT_EQ(failure, "");
    }
    // Puts the largest rounding difference into the test report, where it can be compared with
    // WholeNumbersSlack. There is at least one slice, so max_element has an element to point to.
    RecordProperty("WorstWholeNumberDifference",
                   *std::max_element(worstWhole.begin(), worstWhole.end()));
}

} // namespace
} // namespace tinctara
