#include "WindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QSet>

namespace tinctara::test {
namespace {

QString Accessible(QWidget *control, QAccessible::Text which) {
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible != nullptr ? accessible->text(which) : QString();
}

using AccessibilityTest = WindowTest;

TEST_F(AccessibilityTest, EveryControlHasItsOwnName) {
    QSet<QString> names;
    const auto controls = window().findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        const QString name = Accessible(control, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty()) << control->objectName().toStdString();
        names.insert(name);
    }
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
    const QString orange =
        "≈ dark orange, FF8000. Red 255, green 128, blue 0; 24-bit value 33023; hex FF8000";
    expectDescriptions(white, white, "Contrast 1.00:1, no level passed");

    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    expectDescriptions(orange, white, "Contrast 2.51:1, no level passed");

    click("DarkBTN"); // full scale: the output takes the input colour
    expectDescriptions(orange, orange, "Contrast 1.00:1, no level passed");

    pressKey("BrightSLD", Qt::Key_Home); // black
    expectDescriptions(orange, "black, 000000. Red 0, green 0, blue 0; 24-bit value 0; hex 000000",
                       "Contrast 8.33:1, AAA; large text AAA");
}

} // namespace
} // namespace tinctara::test
