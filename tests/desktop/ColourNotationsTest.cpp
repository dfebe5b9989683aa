/*
 * Checks the texts in which a colour is written out: six upper-case hex digits, a decimal number
 * with red in the low byte, and the three components. One loop compares each colour's texts with
 * the table's.
 */
#include "desktop/ColourNotations.h"

#include <gtest/gtest.h>

namespace tinctara::test {
namespace {

TEST(ColourNotations, WritesTheColourAsTheWindowsBoxesDo) {
    // The number is red + 256 * green + 65536 * blue: (1, 2, 3) gives 1 + 512 + 196608 = 197121.
    const struct {
        QColor colour;
        const char *hex, *value, *components;
    } cases[] = {
        {QColor(255, 128, 0), "FF8000", "33023", "255, 128, 0"},
        {QColor(0, 0, 255), "0000FF", "16711680", "0, 0, 255"},
        {QColor(1, 2, 3), "010203", "197121", "1, 2, 3"},
        {QColor(0, 0, 0), "000000", "0", "0, 0, 0"},
    };
    for (const auto &c : cases) {
        const ColourNotations notations = NotationsOf(c.colour);
        EXPECT_EQ(notations.hex, QString(c.hex));
        EXPECT_EQ(notations.value, QString(c.value));
        EXPECT_EQ(notations.components, QString(c.components));
    }
}

} // namespace
} // namespace tinctara::test
