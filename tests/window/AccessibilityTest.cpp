/*
 * Operates the window's controls and menus as a user would, then reads names and descriptions back
 * through Qt's accessible interfaces, the way a screen reader gets them. The window tests go
 * through Accessible(), which asks for one text of one widget, while the menu tests flatten a
 * whole menu into lines with AccessibleEntries(). Within a test the steps build on each other:
 * each expected text depends on the colour typed, the tune button clicked and the slider's place
 * left by the steps before.
 */
#include "ColourTransferFixture.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QContextMenuEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace tinctara::test {
namespace {

// A widget without an accessible interface gives an empty string, so the caller's check fails with
// a message instead of the test crashing on a null pointer.
QString Accessible(QWidget *control, QAccessible::Text which) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(which) : QString();
}

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, EveryControlHasItsOwnName) {
    QSet<QString> names;
    // Direct children only: widgets that a control is itself built from are not asked for names of
    // their own.
    const auto controls = window().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString name = Accessible(control, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
        names.insert(name);
    }
    // The set drops repeated names, so the sizes agree only when no two controls share one.
    EXPECT_EQ(names.size(), controls.size());
    EXPECT_EQ(Accessible(control("InRedTXT"), QAccessible::Name), "Input red component");
    EXPECT_EQ(Accessible(control("OutCLRPIC"), QAccessible::Name), "Output colour swatch");
}

// After the colour, the contrast of the two colours, which changes with either side.
TEST_F(AccessibilityTest, SwatchesDescribeTheColourTheyShowAndTheContrast) {
    const auto expectDescriptions = [this](const QString &input, const QString &output,
                                           const QString &contrast) {
        EXPECT_EQ(Accessible(control("InCLRPIC"), QAccessible::Description),
                  input + ". " + contrast);
        EXPECT_EQ(Accessible(control("OutCLRPIC"), QAccessible::Description),
                  output + ". " + contrast);
    };
    // The colour's name first, so that a screen reader says a colour, not six characters.
    const QString white =
        "white, FFFFFF. Red 255, green 255, blue 255; 24-bit value 16777215; hex FFFFFF";
    // The sign ≈ marks a nearest name, as the named dark orange is FF8C00; white, black and red
    // match exactly and go without it. The 24-bit value has red in its low byte, 255 + 128 × 256 =
    // 33023, while the hex text puts red first.
    const QString orange =
        "≈ dark orange, FF8000. Red 255, green 128, blue 0; 24-bit value 33023; hex FF8000";
    expectDescriptions(white, white, "Contrast 1.00:1, no level passed");

    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    expectDescriptions(orange, white, "Contrast 2.51:1, no level passed");

    click("DarkBTN"); // full scale: the output takes the input colour
    expectDescriptions(orange, orange, "Contrast 1.00:1, no level passed");

    pressKey("BrightSLD", Qt::Key_Home); // black
    // The ratio is cut after two decimals: orange against black is (0.36698 + 0.05) / 0.05 =
    // 8.3396, expected as 8.33.
    expectDescriptions(orange, "black, 000000. Red 0, green 0, blue 0; 24-bit value 0; hex 000000",
                       "Contrast 8.33:1, AAA; large text AAA");
}

// A screen reader hears the colour each step of the brightness slider makes, not its number.
TEST_F(AccessibilityTest, TheBrightnessSliderDescribesTheOutputAtEachStep) {
    const auto expectOutput = [this](const char *described) {
        EXPECT_EQ(Accessible(control("BrightSLD"), QAccessible::Description).toStdString(),
                  described);
    };
    expectOutput("Output colour FFFFFF, white");
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    click("DarkBTN"); // from the right end, where the output is the input
    expectOutput("Output colour FF8000, ≈ dark orange");
    pressKey("BrightSLD", Qt::Key_Home);
    expectOutput("Output colour 000000, black");
    click("BrightBTN"); // White Tune's neutral place: the input again
    expectOutput("Output colour FF8000, ≈ dark orange");
    // Unlike Black Tune, whose low end is black, this end keeps red at 255 while green falls from
    // 128 to 0.
    pressKey("BrightSLD", Qt::Key_Home); // the logistic curve's far end
    expectOutput("Output colour FF0000, red");
}

using MenuAccessTest = ColourTransferTest;

// Every entry's name through the accessible interfaces a screen reader walks, and for one that
// opens a submenu what it says of itself and its submenu's name and entries:
// "NAME (DESCRIPTION) > [SUBMENU NAME: ENTRY | ...]".
QStringList AccessibleEntries(QAccessibleInterface *menu) {
    QStringList entries;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *entry = menu->child(i);
        QString line = entry->text(QAccessible::Name);
        // An entry that opens a submenu has that submenu as its child 0. The recursion ends at
        // entries without children.
        if (entry->childCount() > 0) {
            QAccessibleInterface *submenu = entry->child(0);
            line += " (" + entry->text(QAccessible::Description) + ") > [" +
                    submenu->text(QAccessible::Name) + ": " +
                    AccessibleEntries(submenu).join(" | ") + "]";
        }
        entries << line;
    }
    return entries;
}

TEST_F(MenuAccessTest, TheSwatchMenuFromTheKeyboardIsNamedAndStartsOnItsFirstEntry) {
    for (const auto &[swatchName, name] : {std::pair{"InCLRPIC", "Input colour swatch"},
                                           std::pair{"OutCLRPIC", "Output colour swatch"}}) {
        QMenu *menu = openMenu(swatchName, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name);
        ASSERT_NE(menu->activeAction(), nullptr);
        // The action's own text keeps the ampersand of its access key; the accessible names
        // collected below come without it.
        EXPECT_EQ(menu->activeAction()->text(), QString("&Pick from Screen"));
        const QStringList entries = AccessibleEntries(accessible);
        for (const QString &entry : entries) {
            // In a menu action's text a tab separates the words from the shortcut, and it must not
            // reach the spoken name.
            EXPECT_FALSE(entry.contains('\t')) << entry.toStdString();
        }
        // Each entry is one string with its submenu inside, so one match proves the name, the
        // description and the first submenu entries together. The pattern is anchored at the start
        // only, which leaves later submenu entries free to change. Both swatches start white,
        // hence FFFFFF and 16777215.
        EXPECT_EQ(entries
                      .filter(QRegularExpression(
                          "^Copy As \\(opens a submenu\\) > \\[Copy As: FFFFFF — window hex "
                          "\\| 16777215 — 24-bit, red low"))
                      .size(),
                  1)
            << entries.join('\n').toStdString();
        EXPECT_EQ(entries
                      .filter(QRegularExpression(
                          "^Tune for Contrast \\(opens a submenu\\) > \\[Tune for Contrast: "
                          "Body Text 4.5:1 \\| Large Text 3:1"))
                      .size(),
                  1)
            << entries.join('\n').toStdString();
        // Closes this menu before the next swatch opens its own.
        QTest::keyClick(menu, Qt::Key_Escape);
    }
}

TEST_F(MenuAccessTest, TheSwatchMenuOpenedByTheMouseHasNoActiveEntry) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                            swatch("InCLRPIC")->mapToGlobal(QPoint(4, 4)));
    // sendEvent() returns once the swatch has handled the event, so the menu must still be open
    // then, without a loop of its own holding the call, for activePopupWidget() to find it.
    QApplication::sendEvent(swatch("InCLRPIC"), &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->activeAction(), nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
}

} // namespace
} // namespace tinctara::test
