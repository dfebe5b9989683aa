#include "WindowFixture.h"

#include <QApplication>
#include <QTest>

namespace tinctara::test {
namespace {

// Starts from an orange input, so that a recalculation of the output shows.
class BrightnessControlsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        typeInto("InFFTXT", "ff8000");
        click("BTN_FF");
        ASSERT_EQ(inputTexts(), OrangeTexts);
        ASSERT_EQ(outputTexts(), WhiteTexts);
    }
};

TEST_F(BrightnessControlsTest, BlackTuneGoesToFullScaleWhereTheOutputEqualsTheInput) {
    click("DarkBTN");
    EXPECT_FALSE(state().BrightMode);
    EXPECT_EQ(slider("BrightSLD")->value(), 1000);
    EXPECT_EQ(QApplication::focusWidget(), control("BrightSLD"));
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(255, 128, 0));
}

TEST_F(BrightnessControlsTest, BlackTuneAlreadyAtFullScaleRecalculatesNothing) {
    click("DarkBTN");
    typeInto("InFFTXT", "00ff00");
    click("BTN_FF");
    click("DarkBTN");
    EXPECT_EQ(slider("BrightSLD")->value(), 1000);
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(255, 128, 0));
}

TEST_F(BrightnessControlsTest, WhiteTuneWithTheBoxCheckedStopsAtTheLogisticNeutralPosition) {
    click("DarkBTN");
    click("BrightBTN");
    EXPECT_TRUE(state().BrightMode);
    // Not on to 0, where the logistic curve would turn every component below 255 black.
    EXPECT_EQ(slider("BrightSLD")->value(), 369);
    EXPECT_EQ(QApplication::focusWidget(), control("BrightSLD"));
    EXPECT_EQ(outputTexts(), OrangeTexts);
}

// Black Tune at 369 darkens the orange; switching to logistic White Tune where the slider
// already stands must still recalculate, and at 369 the output is the input.
class WhiteTuneAtTheNeutralPositionTest : public BrightnessControlsTest,
                                          public ::testing::WithParamInterface<bool> {};

TEST_P(WhiteTuneAtTheNeutralPositionTest, ShowsTheInputOnTheOutputSide) {
    const bool byTheBox = GetParam();
    if (byTheBox) {
        clickCheckBox();
        ASSERT_FALSE(checkBox()->isChecked());
    }
    click("DarkBTN");
    slider("BrightSLD")->setValue(369); // where a drag of the thumb ends
    ASSERT_EQ(outputTexts(), QStringList({"94", "47", "0", "12126", "5E2F00"}));
    if (byTheBox) {
        clickCheckBox();
        ASSERT_TRUE(checkBox()->isChecked());
    } else {
        click("BrightBTN");
    }
    EXPECT_TRUE(state().BrightMode);
    EXPECT_EQ(slider("BrightSLD")->value(), 369);
    EXPECT_EQ(QApplication::focusWidget(), control("BrightSLD"));
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(255, 128, 0));
}

INSTANTIATE_TEST_SUITE_P(ButtonOrBox, WhiteTuneAtTheNeutralPositionTest,
                         ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "CheckingTheBox" : "WhiteTuneButton");
                         });

TEST_F(BrightnessControlsTest,
       UncheckingTheBoxByHandSwitchesToLinearWhiteTuneWithoutRecalculating) {
    click("DarkBTN");
    clickCheckBox();
    EXPECT_FALSE(checkBox()->isChecked());
    EXPECT_TRUE(state().BrightMode);
    EXPECT_EQ(slider("BrightSLD")->value(), 1000);
    EXPECT_EQ(QApplication::focusWidget(), control("BrightSLD"));
    EXPECT_EQ(outputTexts(), OrangeTexts);

    // At 999 the linear curve lifts blue 0 almost to 255; the logistic one would keep it 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(slider("BrightSLD")->value(), 999);
    EXPECT_EQ(outputTexts(), WhiteTexts);
}

TEST_F(BrightnessControlsTest, WhiteTuneWithTheBoxUncheckedLeavesTheSlider) {
    click("DarkBTN");
    clickCheckBox();
    ASSERT_FALSE(checkBox()->isChecked());
    click("DarkBTN");
    ASSERT_FALSE(state().BrightMode);
    click("BrightBTN");
    EXPECT_TRUE(state().BrightMode);
    EXPECT_EQ(slider("BrightSLD")->value(), 1000);
    EXPECT_EQ(QApplication::focusWidget(), control("BrightSLD"));
    EXPECT_EQ(outputTexts(), OrangeTexts);
}

TEST_F(BrightnessControlsTest, CheckingTheBoxByHandMovesTheSliderToTheNeutralPosition) {
    click("DarkBTN");
    clickCheckBox();
    ASSERT_FALSE(checkBox()->isChecked());
    click("DarkBTN");
    clickCheckBox();
    EXPECT_TRUE(checkBox()->isChecked());
    EXPECT_TRUE(state().BrightMode);
    EXPECT_EQ(slider("BrightSLD")->value(), 369);
    EXPECT_EQ(QApplication::focusWidget(), control("BrightSLD"));
    EXPECT_EQ(outputTexts(), OrangeTexts);
}

} // namespace
} // namespace tinctara::test
