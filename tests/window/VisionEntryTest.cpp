// The Vision window as the main window opens it and feeds it, and Tune for Contrast held for
// every vision.

#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"
#include "vision/VisionRow.h"
#include "vision/VisionWindow.h"

#include <QApplication>
#include <QTest>

namespace tinctara::test {
namespace {

// Adds to the shared fixture a way to find the open Vision window and short cuts for tuning. The
// tests reach that window through the main window, as a user would.
class VisionEntryTest : public ColourTransferTest {
protected:
    // Searches the top-level widgets because the window has no parent to be found under. Qt lists
    // hidden ones too, so one that was closed but still exists is passed over; null means that
    // none is showing.
    VisionWindow *visionWindow() const {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *vision = qobject_cast<VisionWindow *>(top); vision && vision->isVisible()) {
                return vision;
            }
        }
        return nullptr;
    }

    // Opens Tune for Contrast in the swatch's menu and chooses its entry that many down.
    void chooseInTuning(const char *swatchName, int down) {
        QMenu *submenu = openSubmenu(swatchName, Qt::Key_T);
        // A failed assertion leaves only this helper, so the calling test runs on and its later
        // checks may fail as well.
        ASSERT_NE(submenu, nullptr);
        chooseBelowFirst(submenu, down);
    }
    // Both constants are positions in the submenu and depend on the order of its entries.
    static constexpr int BodyText = 0;
    // This one is a check entry: choosing it switches the setting over and moves no slider.
    static constexpr int EveryVision = 3;

    // Leaves the output equal to the input with the slider at 1000, the starting point the
    // expected slider values count from.
    void enterAndBlackTune(const char *hex) {
        typeInto("InFFTXT", hex);
        click("BTN_FF");
        click("DarkBTN");
    }
};

TEST_F(VisionEntryTest, TheSwatchMenuEntryOpensTheVisionWindowBesideTheWindow) {
    for (const char *swatchName : {"InCLRPIC", "OutCLRPIC"}) {
        chooseEntry(swatchName, Qt::Key_I);
        VisionWindow *vision = visionWindow();
        ASSERT_NE(vision, nullptr) << swatchName;
        EXPECT_EQ(vision->parentWidget(), nullptr) << "the window holds its 25 controls only";
        EXPECT_EQ(vision->windowTitle(), QString("Vision"));
        // Left open, the first round's window would be found again in the second and hide an entry
        // that opens nothing.
        vision->close();
    }
}

TEST_F(VisionEntryTest, CtrlEOpensItFromAnyControlAndChangesNoText) {
    typeInto("CommentTXT", "my own words");
    textBox("CommentTXT")->setFocus();
    QTest::keyClick(textBox("CommentTXT"), Qt::Key_E, Qt::ControlModifier);
    ASSERT_NE(visionWindow(), nullptr);
    EXPECT_EQ(text("CommentTXT"), QString("my own words"));
    EXPECT_EQ(inputTexts(), WhiteTexts);
}

// Orange darkened by Black Tune to 362: 4.51 for normal vision, 3.96 for protanopia.
TEST_F(VisionEntryTest, ItFollowsTheBrightnessSlider) {
    enterAndBlackTune("FF8000");
    window().openVision();
    VisionWindow *vision = visionWindow();
    ASSERT_NE(vision, nullptr);
    // Output and input are still the same colour here, which gives the lowest possible ratio.
    EXPECT_EQ(vision->rows()[0]->ratioText(), "1.00:1");
    slider("BrightSLD")->setValue(362);
    // The slider counts in thousandths: 255 * 0.362 = 92.3 gives 92, and 128 * 0.362 = 46.3 gives
    // 46.
    EXPECT_EQ(vision->rows()[0]->outputSeen(), (Rgb{92, 46, 0}));
    EXPECT_EQ(vision->rows()[0]->ratioText(), "4.51:1");
    EXPECT_EQ(vision->rows()[1]->accessibleDescription(),
              "Protanopia: contrast 3.96:1, passes large AA");
    // The input side must reach the open window as well. White is expected to stay white in the
    // protanopia row.
    typeInto("InFFTXT", "FFFFFF");
    click("BTN_FF");
    EXPECT_EQ(vision->rows()[1]->inputSeen(), (Rgb{255, 255, 255}));
}

// Green darkened: 265 gives normal vision 4.52 but deuteranopia 4.30; 240 reaches 4.5 for all.
TEST_F(VisionEntryTest, TuningForEveryVisionMovesFurtherThanForNormalVision) {
    enterAndBlackTune("00A000");
    chooseInTuning("OutCLRPIC", BodyText);
    EXPECT_EQ(slider("BrightSLD")->value(), 265);
    // Brings the slider back from 265 to 1000, so that the next check can tell whether the check
    // entry moved it.
    click("DarkBTN");
    // Checked in the input swatch's menu but used from the output's: both menus share the one
    // setting.
    chooseInTuning("InCLRPIC", EveryVision);
    EXPECT_EQ(slider("BrightSLD")->value(), 1000) << "the check entry tunes nothing itself";
    chooseInTuning("OutCLRPIC", BodyText);
    EXPECT_EQ(slider("BrightSLD")->value(), 240);
    // Green is 160 * 0.240 = 38.4, shown as 38, which is hex 26 and 38 * 256 = 9728 as the 24-bit
    // value.
    EXPECT_EQ(outputTexts(), QStringList({"0", "38", "0", "9728", "002600"}));
    EXPECT_TRUE(messages_.shown().empty());
    // Checked off again, the plain target.
    click("DarkBTN");
    // Choosing the check entry a second time clears it, so the target is normal vision alone and
    // the slider stops at 265 again.
    chooseInTuning("InCLRPIC", EveryVision);
    chooseInTuning("InCLRPIC", BodyText);
    EXPECT_EQ(slider("BrightSLD")->value(), 265);
}

// Red reaches 4.5 against its darkening at 217 for normal vision; protanopia sees 3.03 at best.
TEST_F(VisionEntryTest, OutOfReachForEveryVisionNamesTheVisionAndChangesNothing) {
    typeInto("CommentTXT", "my own words");
    enterAndBlackTune("FF0000");
    // The check has to come before the tuning; for normal vision alone this red can be tuned, and
    // no message would be due.
    chooseInTuning("OutCLRPIC", EveryVision);
    chooseInTuning("OutCLRPIC", BodyText);
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text,
              "Black Tune ではすべての色覚でコントラスト比 4.50:1 に届きません（Protanopia で最高 "
              "3.03:1）、White Tune でも届きません "
              "Black Tune cannot reach contrast 4.50:1 for every vision: Protanopia sees 3.03:1 "
              "at best; nor can White Tune");
    // The refused tuning leaves the slider where Black Tune put it, with the output still pure
    // red.
    EXPECT_EQ(slider("BrightSLD")->value(), 1000);
    EXPECT_EQ(outputTexts(), QStringList({"255", "0", "0", "255", "FF0000"}));
    EXPECT_EQ(text("CommentTXT"), QString("my own words"));
}

} // namespace
} // namespace tinctara::test
