/*
 * Checks the table of CSS colour names in both directions: reading a name into its colour, and
 * finding the name nearest to a colour. The first test tries chosen names, near misses and then
 * the whole table; the second compares strings that hold both the name found and whether it fits
 * exactly.
 */
#include "model/ColourNames.h"

#include <gtest/gtest.h>

#include <string>

namespace tinctara {
namespace {

// A name that is only near gets the mark ~, so {128, 128, 128} gives "gray" but {127, 127, 127}
// gives "~ gray", and one comparison checks both index and exact.
std::string NearestText(Rgb colour) {
    const NearestName nearest = NearestColourName(colour);
    return (nearest.exact ? "" : "~ ") + std::string(CssNamedColours[nearest.index].name);
}

TEST(ColourNames, ReadsEveryCssNameOfEitherCase) {
    ASSERT_EQ(CssNamedColourCount, 148u);
    const struct {
        std::u32string name;
        Rgb colour;
    } cases[] = {
        {U"rebeccapurple", {0x66, 0x33, 0x99}}, {U"RebeccaPurple", {0x66, 0x33, 0x99}},
        {U"darkorange", {0xFF, 0x8C, 0x00}},    {U"aliceblue", {0xF0, 0xF8, 0xFF}},
        {U"yellowgreen", {0x9A, 0xCD, 0x32}},   {U"grey", {0x80, 0x80, 0x80}},
        {U"GRAY", {0x80, 0x80, 0x80}},          {U"lightgoldenrodyellow", {0xFA, 0xFA, 0xD2}},
        {U"cyan", {0x00, 0xFF, 0xFF}},          {U"aqua", {0x00, 0xFF, 0xFF}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ColourOfName(c.name), c.colour) << std::string(c.name.begin(), c.name.end());
    }
    // One letter short of orange or one beyond it must fail, so a matching prefix is not enough,
    // and inner spaces are not skipped.
    for (const std::u32string name : {U"", U"transparent", U"dark orange", U"orang", U"oranges"}) {
        EXPECT_EQ(ColourOfName(name), std::nullopt) << std::string(name.begin(), name.end());
    }
    for (const NamedColour &named : CssNamedColours) {
        EXPECT_EQ(ColourOfName(std::u32string(named.name.begin(), named.name.end())), named.colour)
            << named.name;
    }
}

TEST(ColourNames, TheNearestNameByOklabDistance) {
    // Where two names share a colour, one has to win: aqua over cyan, fuchsia over magenta, gray
    // over grey.
    const struct {
        Rgb colour;
        const char *name;
    } cases[] = {
        {{255, 128, 0}, "~ darkorange"},
        {{128, 128, 128}, "gray"},
        {{127, 127, 127}, "~ gray"},
        {{0, 0, 0}, "black"},
        {{1, 1, 1}, "~ black"},
        {{255, 255, 255}, "white"},
        {{250, 250, 250}, "~ snow"},
        {{200, 200, 200}, "~ silver"},
        {{90, 90, 90}, "~ dimgray"},
        {{10, 20, 30}, "~ midnightblue"},
        {{102, 51, 153}, "rebeccapurple"},
        {{0, 255, 255}, "aqua"},
        {{255, 0, 255}, "fuchsia"},
        {{100, 149, 237}, "cornflowerblue"},
        {{101, 149, 237}, "~ cornflowerblue"},
        {{255, 0, 1}, "~ red"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NearestText(c.colour), c.name)
            << c.colour.red << ", " << c.colour.green << ", " << c.colour.blue;
    }
}

} // namespace
} // namespace tinctara
