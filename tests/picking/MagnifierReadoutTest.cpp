/*
 * Checks what a screen reader is told about the magnifier, first the sentence built from a colour,
 * a place and a sample side, then the live window's accessible object. That object is fetched
 * once, before the window shows, and read again after showing and hiding, so its focus and
 * description have to follow the window's present state.
 */
#include "MagnifierShowing.h"
#include "picking/Magnifier.h"
#include "picking/PickingTexts.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <gtest/gtest.h>

namespace tinctara {
namespace {

using test::ShowColour;

// The painted readout's parts in one sentence a screen reader says, the square before the place.
TEST(SpokenReadout, TheColourItsNameTheSquareAndThePlace) {
    // The 24-bit number has red in its low byte: 255 + 128 × 256 = 33023. The sign ≈ precedes a
    // name that only comes near the colour, and exact matches such as white smoke go without it.
    const struct {
        Rgb colour;
        QPoint pointer;
        int side;
        const char *spoken;
    } cases[] = {
        {{255, 128, 0}, {512, 300}, 1, "FF8000, 24-bit 33023, ≈ dark orange; 1 pixel at 512, 300"},
        {{245, 245, 245},
         {0, 1079},
         9,
         "F5F5F5, 24-bit 16119285, white smoke; mean of 9 × 9 at 0, 1079"},
        {{0x66, 0x33, 0x99},
         {2879, 12},
         15,
         "663399, 24-bit 10040166, rebecca purple; mean of 15 × 15 at 2879, 12"},
        {{0, 0, 0}, {0, 0}, 3, "000000, 24-bit 0, black; mean of 3 × 3 at 0, 0"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SpokenReadout(c.colour, c.pointer, c.side).toStdString(), c.spoken);
    }
}

// A screen reader finds a window of that name, focused while it shows, saying the colour.
TEST(MagnifierAccessible, AWindowNamedForThePickFocusedWithItsReadout) {
    Magnifier magnifier;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&magnifier);
    // Stops the test here on null, since the lines below dereference the pointer.
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(),
              "Pick from screen: Return takes, Esc gives up");
    EXPECT_FALSE(accessible->state().focused) << "not before it shows";

    // ShowColour puts the pointer at 400, 300, and no sample side is set, so the description below
    // speaks of 1 pixel.
    ShowColour(magnifier, qRgb(255, 128, 0));
    EXPECT_TRUE(accessible->state().focused);
    EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(),
              "FF8000, 24-bit 33023, ≈ dark orange; 1 pixel at 400, 300");
    magnifier.hide();
    EXPECT_FALSE(accessible->state().focused) << "hidden while a read looks under it";
}

} // namespace
} // namespace tinctara
