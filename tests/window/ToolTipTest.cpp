// Every control tells what it does when the pointer rests on it, the buttons and the check box
// with their access keys and the input boxes with the key that takes their text.

#include "WindowFixture.h"

#include <utility>

namespace tinctara::test {
namespace {

using ToolTipTest = WindowTest;

TEST_F(ToolTipTest, EveryControlHasOne) {
    for (const NamedControl &named : ControlsInTabOrder) {
        EXPECT_FALSE(control(named.name)->toolTip().isEmpty()) << named.name;
    }
}

TEST_F(ToolTipTest, NamesTheAccessKey) {
    const std::pair<const char *, const char *> keys[] = {
        {"BTN_FF", "(Alt+F)"},       {"BTN_1677to255", "(Alt+1)"}, {"BTN_255to1677", "(Alt+2)"},
        {"DarkBTN", "(Alt+B)"},      {"BrightBTN", "(Alt+W)"},     {"BrightLogCHK", "(Alt+L)"},
        {"WriteFileBTN", "(Alt+R)"}, {"ExitBTN", "(Alt+X)"},       {"InFFTXT", "(Alt+F)"},
        {"In1677TXT", "(Alt+1)"},    {"InRedTXT", "(Alt+2)"},      {"InGreenTXT", "(Alt+2)"},
        {"InBlueTXT", "(Alt+2)"},
    };
    for (const auto &[name, key] : keys) {
        EXPECT_TRUE(control(name)->toolTip().contains(key)) << name;
    }
}

TEST_F(ToolTipTest, InputBoxesSayThatEnterTakesTheirText) {
    for (const char *name : InputBoxes) {
        EXPECT_TRUE(control(name)->toolTip().contains("Enter or ")) << name;
    }
}

TEST_F(ToolTipTest, SaysWhatTheControlDoes) {
    EXPECT_EQ(control("InFFTXT")->toolTip(), "The input colour as six hex digits RRGGBB;\n"
                                             "Enter or F FFto255/1677 (Alt+F) takes them");
    EXPECT_EQ(control("BTN_FF")->toolTip(), "F FFto255/1677 (Alt+F): takes the six hex digits\n"
                                            "in the box beside it as the input colour");
    EXPECT_EQ(control("InRedSLD")->toolTip(), "Red of the input colour, 0 to 255");
    EXPECT_EQ(control("ExitBTN")->toolTip(), "Exit (Alt+X): closes the window");
}

// A swatch's tool tip begins with how it is used; more may follow on lines of its own.
TEST_F(ToolTipTest, SwatchesSayTheRightButtonOpensTheirMenu) {
    EXPECT_TRUE(control("InCLRPIC")
                    ->toolTip()
                    .startsWith("The input colour. Right button, Menu key or Shift+F10: the menu\n"
                                "to pick a colour from the screen, paste one, or copy this one.\n"
                                "Drag it out to copy it; a colour dropped here becomes the input"))
        << control("InCLRPIC")->toolTip().toStdString();
    EXPECT_TRUE(control("OutCLRPIC")
                    ->toolTip()
                    .startsWith("The output colour. Right button, Menu key or Shift+F10: the menu\n"
                                "to copy this one, or to pick or paste an input colour.\n"
                                "Drag it out to copy it"))
        << control("OutCLRPIC")->toolTip().toStdString();
}

// Above the contrast line, each swatch's tool tip names its colour beside its hex text.
TEST_F(ToolTipTest, SwatchesNameTheirColour) {
    const auto nameLine = [this](const char *name) {
        const QStringList lines = control(name)->toolTip().split('\n');
        return lines.size() > 1 ? lines[lines.size() - 2] : QString();
    };
    EXPECT_EQ(nameLine("InCLRPIC"), "white, FFFFFF");
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    EXPECT_EQ(nameLine("InCLRPIC"), "≈ dark orange, FF8000");
    EXPECT_EQ(nameLine("OutCLRPIC"), "white, FFFFFF");
    typeInto("InFFTXT", "663399");
    click("BTN_FF");
    EXPECT_EQ(nameLine("InCLRPIC"), "rebecca purple, 663399");
}

} // namespace
} // namespace tinctara::test
