// The contrast of the input and output colours in the swatches' tooltips and menus, and the
// menus' tuning for a contrast target, which moves the brightness slider as a user would.

#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"

#include <QApplication>
#include <QTest>

#include <ostream>

namespace tinctara::test {
namespace {

// Reads the contrast line and chooses targets through the real menus. Each helper leaves its menu
// closed, because the next one finds its own menu as the active popup.
class ContrastMenuTest : public ColourTransferTest {
protected:
    // The first entry of the swatch's menu, which must be inactive; the menu is closed again.
    QString menuLine(const char *swatchName) {
        QMenu *menu = openMenu(swatchName);
        if (menu == nullptr) {
            ADD_FAILURE() << "no menu opened on " << swatchName;
            return {};
        }
        // The text is copied while the menu is open; the entry is not touched once Escape has
        // closed the menu.
        const QAction *first = menu->actions().constFirst();
        EXPECT_FALSE(first->isEnabled()) << swatchName;
        const QString line = first->text();
        QTest::keyClick(menu, Qt::Key_Escape);
        return line;
    }

    // Opens the swatch's menu, the submenu by its key, and chooses the target: 0 body text,
    // 1 large text, 2 enhanced.
    void chooseTarget(const char *swatchName, int target) {
        QMenu *submenu = openSubmenu(swatchName, Qt::Key_T);
        ASSERT_NE(submenu, nullptr);
        QStringList captions;
        for (const QAction *action : submenu->actions()) {
            captions << action->text();
        }
        // The target is chosen by its place, so the order of the entries is checked first: with
        // two of them swapped, the keys below would quietly tune for the wrong target.
        ASSERT_EQ(captions, QStringList({expected::BodyTextEntry, expected::LargeTextEntry,
                                         expected::EnhancedEntry, "", expected::EveryVisionEntry}));
        // The target doubles as the number of steps down: 2 presses Down twice, from body text
        // past large text to enhanced.
        chooseBelowFirst(submenu, target);
    }

    // The line each swatch states, checked to be the same in both menus and as the last line of
    // both tooltips, under the swatch's usage lines.
    QString contrastLine() {
        const QString line = menuLine("InCLRPIC");
        for (const char *name : {"InCLRPIC", "OutCLRPIC"}) {
            const QStringList toolTip = swatch(name)->toolTip().split('\n');
            // A single line would mean that the contrast had taken the place of the usage lines.
            EXPECT_GT(toolTip.size(), 1) << name << ": no usage lines above the contrast";
            EXPECT_EQ(toolTip.last(), line) << name;
        }
        EXPECT_EQ(menuLine("OutCLRPIC"), line);
        return line;
    }
};

TEST_F(ContrastMenuTest, TooltipsAndMenusStateTheContrastOfTheInputAndOutputColours) {
    // At start-up both sides show the same colour.
    EXPECT_EQ(contrastLine(), expected::EqualColoursContrast);
    makeOrangeOutputAndBlueInput();
    // Orange has a relative luminance of about 0.367 and blue 0.072, so the ratio is (0.367 +
    // 0.05) / (0.072 + 0.05) = 3.41: over the 3 that large text needs, under the 4.5 for body
    // text.
    EXPECT_EQ(contrastLine(), "Contrast 3.41:1, large text AA");
    EXPECT_TRUE(messages_.shown().empty());
}

// One tuning that succeeds: the input and mode to start from, the menu and target chosen, and what
// the window must show afterwards.
struct Tuning {
    const char *name;
    const char *input;
    // The button or check box pressed after the input colour is entered, if any.
    const char *mode;
    // The swatch whose menu is used. Both menus tune the same slider, so the rows mix them.
    const char *swatch;
    int target;
    int position;
    // Red, green, blue, the number with red in its low byte, and the hex text. For 92, 46, 0 the
    // number is 92 + 46 * 256 = 11868.
    QStringList output;
    const char *contrast;
};

void PrintTo(const Tuning &c, std::ostream *os) {
    *os << c.name;
}

class TuneForContrastMenuTest : public ContrastMenuTest,
                                public ::testing::WithParamInterface<Tuning> {};

// The mode decides where the slider sets out from: Black Tune puts it at 1000, so its targets are
// reached on the way down, while the White Tune rows start at 369 and go up.
TEST_P(TuneForContrastMenuTest, MovesTheBrightnessSliderToTheNearestPositionThatReachesIt) {
    const Tuning &c = GetParam();
    typeInto("InFFTXT", c.input);
    click("BTN_FF");
    // qstrcmp takes a null mode and reports it as different, where strcmp must not be given one; a
    // null mode then falls through both branches and leaves the start-up mode.
    if (qstrcmp(c.mode, "BrightLogCHK") == 0) {
        clickCheckBox();
    } else if (c.mode != nullptr) {
        click(c.mode);
    }
    chooseTarget(c.swatch, c.target);
    EXPECT_EQ(slider("BrightSLD")->value(), c.position);
    EXPECT_EQ(outputTexts(), c.output);
    // The swatch is held to the same row as the boxes, so the two cannot drift apart.
    EXPECT_EQ(swatch("OutCLRPIC")->colour(),
              QColor(c.output[0].toInt(), c.output[1].toInt(), c.output[2].toInt()));
    EXPECT_EQ(state().OutFFstr, c.output[4].toStdString()) << "the log writes what is shown";
    EXPECT_EQ(contrastLine(), c.contrast);
    EXPECT_TRUE(messages_.shown().empty());
}

// The linear rows can be worked out by hand. Black Tune scales each component by the position: at
// 362, 255 * 0.362 = 92.3 and 128 * 0.362 = 46.3 give 92, 46, 0. Linear White Tune moves it that
// far towards 255: at 406, 128 + 127 * 0.406 = 179.6 gives 180.
INSTANTIATE_TEST_SUITE_P(Targets, TuneForContrastMenuTest,
                         ::testing::Values(Tuning{"BlackTuneBodyText",
                                                  "FF8000",
                                                  "DarkBTN",
                                                  "OutCLRPIC",
                                                  0,
                                                  362,
                                                  {"92", "46", "0", "11868", "5C2E00"},
                                                  "Contrast 4.51:1, AA; large text AAA"},
                                           Tuning{"BlackTuneLargeText",
                                                  "FF8000",
                                                  "DarkBTN",
                                                  "InCLRPIC",
                                                  1,
                                                  519,
                                                  {"132", "66", "0", "17028", "844200"},
                                                  "Contrast 3.02:1, large text AA"},
                                           Tuning{"BlackTuneEnhanced",
                                                  "FF8000",
                                                  "DarkBTN",
                                                  "OutCLRPIC",
                                                  2,
                                                  158,
                                                  {"40", "20", "0", "5160", "281400"},
                                                  "Contrast 7.00:1, AAA; large text AAA"},
                                           // From the start-up position, 369, rightwards.
                                           Tuning{"LogisticWhiteTuneBodyText",
                                                  "204080",
                                                  nullptr,
                                                  "InCLRPIC",
                                                  0,
                                                  767,
                                                  {"147", "177", "212", "13939091", "93B1D4"},
                                                  "Contrast 4.50:1, AA; large text AAA"},
                                           Tuning{"LinearWhiteTuneLargeText",
                                                  "204080",
                                                  "BrightLogCHK",
                                                  "OutCLRPIC",
                                                  1,
                                                  406,
                                                  {"123", "142", "180", "11832955", "7B8EB4"},
                                                  "Contrast 3.02:1, large text AA"}));

// QSlider emits no valueChanged when it is set to the value it has, so a tuning that relied on
// that signal alone would leave the old output standing here.
TEST_F(ContrastMenuTest, WhereTheSliderStandsAlreadyTheOutputIsWorkedOutForTheNewInput) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    click("DarkBTN");
    chooseTarget("OutCLRPIC", 0);
    ASSERT_EQ(slider("BrightSLD")->value(), 362);
    typeInto("InFFTXT", "FFFFFF");
    click("BTN_FF");
    // Entering a new input does not touch the output: it is still the dark orange, which the
    // tuning has to replace.
    ASSERT_EQ(outputTexts(), QStringList({"92", "46", "0", "11868", "5C2E00"}));
    chooseTarget("InCLRPIC", 0);
    // White at 362 becomes grey 92, whose ratio to white already exceeds 4.5, so the nearest
    // position is the one the slider has.
    EXPECT_EQ(slider("BrightSLD")->value(), 362);
    EXPECT_EQ(outputTexts(), QStringList({"92", "92", "92", "6052956", "5C5C5C"}));
    // The ratio is about 6.687 and is shown cut, not rounded.
    EXPECT_EQ(contrastLine(), "Contrast 6.68:1, AA; large text AAA");
}

// One tuning that must fail, with the state that has to survive it and the exact message, in
// Japanese and English.
struct OutOfReach {
    const char *name;
    const char *input;
    const char *mode;
    int target;
    int position;
    QStringList output;
    const char *message;
};

void PrintTo(const OutOfReach &c, std::ostream *os) {
    *os << c.name;
}

class ContrastOutOfReachTest : public ContrastMenuTest,
                               public ::testing::WithParamInterface<OutOfReach> {};

TEST_P(ContrastOutOfReachTest, SaysSoWithTheBestRatioAndTheOtherModeAndChangesNothing) {
    const OutOfReach &c = GetParam();
    // Typed so that a tuning that overwrote the comment box would be noticed.
    typeInto("CommentTXT", "my own words");
    typeInto("InFFTXT", c.input);
    click("BTN_FF");
    if (c.mode != nullptr) {
        click(c.mode);
    }
    const QStringList input = inputTexts();
    chooseTarget("OutCLRPIC", c.target);
    // Fatal, because front() below needs a message to be there.
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, c.message);
    EXPECT_EQ(messages_.shown().front().icon, QMessageBox::NoIcon);
    EXPECT_EQ(messages_.shown().front().buttonCount, 1);
    EXPECT_EQ(slider("BrightSLD")->value(), c.position);
    // For the White Tune rows this is still the start-up white, not a colour worked out from the
    // new input: a refused tuning must not recalculate either.
    EXPECT_EQ(outputTexts(), c.output);
    EXPECT_EQ(inputTexts(), input);
    EXPECT_EQ(text("CommentTXT"), QString("my own words"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContrastOutOfReachTest,
    ::testing::Values(
        // The start-up state with an orange input: White Tune only lightens the orange.
        OutOfReach{"OrangeInLogisticWhiteTune", "FF8000", nullptr, 0, 369, WhiteTexts,
                   "White Tune ではコントラスト比 4.50:1 に届きません（最高 2.51:1）、"
                   "Black Tune では届きます "
                   "White Tune cannot reach contrast 4.50:1, best 2.51:1; Black Tune can"},
        OutOfReach{"GreyEnhancedInNeitherMode", "777777", nullptr, 2, 369, WhiteTexts,
                   "White Tune ではコントラスト比 7.00:1 に届きません（最高 4.68:1）、"
                   "Black Tune でも届きません "
                   "White Tune cannot reach contrast 7.00:1, best 4.68:1; nor can Black Tune"},
        OutOfReach{"BlackInBlackTune", "000000", "DarkBTN", 1, 1000,
                   QStringList({"0", "0", "0", "0", "000000"}),
                   "Black Tune ではコントラスト比 3.00:1 に届きません（最高 1.00:1）、"
                   "White Tune では届きます "
                   "Black Tune cannot reach contrast 3.00:1, best 1.00:1; White Tune can"}));

} // namespace
} // namespace tinctara::test
