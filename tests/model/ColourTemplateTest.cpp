/*
 * Checks how a colour is written out through a template with placeholders in braces, and how a
 * user's file of such templates is read. Expansion is compared as whole strings, so rounding,
 * letter case and untouched text all count. Parsing gives two lists, the forms kept and the lines
 * skipped with their reasons, and a bad line must not cost the good ones around it.
 */
#include "model/ColourTemplate.h"
#include "model/ColourFormsFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tinctara {
namespace {

TEST(ExpandColourTemplate, ReplacesEachPlaceholder) {
    // The three components differ, so a swap of channels changes the expanded text.
    const Rgb orange{255, 128, 0};
    // Plain value keeps red in the lowest byte: orange is 0x0080FF, that is 128 * 256 + 255 =
    // 33023, while red-high makes it 0xFF8000 = 16744448. Percentages are rounded: {10, 20, 30}
    // has HSV saturation 20 / 30, written 67. Fractions lose trailing zeros, as in 0.367. In {{r}}
    // the first brace opens nothing and stays, and the inner {r} still expands, giving {255}.
    const struct {
        const char *colourTemplate;
        Rgb colour;
        const char *expanded;
    } cases[] = {
        {"{r} {g} {b}", orange, "255 128 0"},
        {"{RR}{GG}{BB}/{rr}{gg}{bb}", Rgb{10, 171, 255}, "0AABFF/0aabff"},
        {"{value} {value-red-high}", orange, "33023 16744448"},
        {"0x00{VALUE-HEX} {value-hex}", orange, "0x000080FF 0080ff"},
        {"{VALUE-RED-HIGH-HEX} {value-red-high-hex}", orange, "FF8000 ff8000"},
        {"hsl({h}deg {s}% {l}%)", Rgb{10, 20, 30}, "hsl(210deg 50% 8%)"},
        {"{value}|{value-red-high}", Rgb{255, 255, 255}, "16777215|16777215"},
        {"{value}{h}{s}{l}", Rgb{0, 0, 0}, "0000"},
        {"QColor({r}, {g}, {b}) — “orange”", orange, "QColor(255, 128, 0) — “orange”"},
        {"hsb {h} {hsv-s} {hsv-v}; hwb {hwb-w} {hwb-b}", Rgb{10, 20, 30},
         "hsb 210 67 12; hwb 4 88"},
        {"{cmyk-c},{cmyk-m},{cmyk-y},{cmyk-k}", Rgb{10, 20, 30}, "67,33,0,88"},
        {"{xyz-x} {xyz-y} {xyz-z}", orange, "0.48958 0.367 0.0451"},
        {"{lab-l} {lab-a} {lab-b}|{lch-l} {lch-c} {lch-h}", orange,
         "67.82 45.49 74.84|67.82 87.58 58.71"},
        {"{oklab-l} {oklab-a} {oklab-b}|{oklch-l} {oklch-c} {oklch-h}", Rgb{0, 0, 255},
         "0.452 -0.03246 -0.31153|0.452 0.31321 264.05"},
        {"Color.{name}", Rgb{102, 51, 153}, "Color.rebeccapurple"},
        // What is no placeholder stays as written.
        {"{x} {R} {Rr} {VALUE} {} {{r}} {r", orange, "{x} {R} {Rr} {VALUE} {} {255} {r"},
        {"} {b}{", orange, "} 0{"},
        {"no placeholder", orange, "no placeholder"},
        {"", orange, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ExpandColourTemplate(c.colourTemplate, c.colour), c.expanded) << c.colourTemplate;
    }
}

TEST(ParseColourFormsFile, KeepsGoodLinesAndReportsTheRest) {
    // The input mixes CRLF and LF line ends, starts with a UTF-8 byte order mark and ends without
    // a newline; none of these may leak into a name or template.
    const UserColourForms parsed = ParseColourFormsFile("\xEF\xBB\xBF# my forms\r\n"
                                                        "delphi = $00{VALUE-HEX}\r\n"
                                                        "\r\n"
                                                        "  qt=QColor({r}, {g}, {b})  \n"
                                                        "no equals here\n"
                                                        "bad name = {r}\n"
                                                        "= {r}\n"
                                                        "empty =   \t\n"
                                                        "hex = {r}\n"
                                                        "qt = again\n"
                                                        "   # indented comment\n"
                                                        "sum = a = b\n"
                                                        "Last_1 = {RR}");
    // Forms keep the order of the file. Only the first equals sign splits a line, so sum gets the
    // template "a = b", and the earlier qt wins over the repeated one.
    EXPECT_EQ(parsed.forms, (std::vector<UserColourForm>{{"delphi", "$00{VALUE-HEX}"},
                                                         {"qt", "QColor({r}, {g}, {b})"},
                                                         {"sum", "a = b"},
                                                         {"Last_1", "{RR}"}}));
    EXPECT_EQ(parsed.skipped, (std::vector<SkippedLine>{{5, SkippedLineReason::NoEquals},
                                                        {6, SkippedLineReason::BadName},
                                                        {7, SkippedLineReason::BadName},
                                                        {8, SkippedLineReason::EmptyTemplate},
                                                        {9, SkippedLineReason::BuiltInName},
                                                        {10, SkippedLineReason::RepeatedName}}));
}

TEST(ParseColourFormsFile, NeverFailsAsAWhole) {
    for (const std::string &text : {std::string(), std::string("\n\n"), std::string("# only\n"),
                                    std::string("\xEF\xBB\xBF")}) {
        const UserColourForms parsed = ParseColourFormsFile(text);
        EXPECT_TRUE(parsed.forms.empty()) << text;
        // Blank lines, comments and a lone byte order mark are passed over without being reported.
        EXPECT_TRUE(parsed.skipped.empty()) << text;
    }
    // The length 11 is needed because the text starts with a zero byte, at which a plain C string
    // would end. It must match the literal's byte count if that is edited.
    const UserColourForms junk = ParseColourFormsFile(std::string("\0\xFF\n\xFE=x\nok=1", 11));
    EXPECT_EQ(junk.forms, (std::vector<UserColourForm>{{"ok", "1"}}));
    EXPECT_EQ(junk.skipped, (std::vector<SkippedLine>{{1, SkippedLineReason::NoEquals},
                                                      {2, SkippedLineReason::BadName}}));
}

} // namespace
} // namespace tinctara
