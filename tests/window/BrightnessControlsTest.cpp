#include "WindowFixture.h"

#include <QApplication>
#include <QTest>

#include <ostream>
#include <vector>

namespace tinctara::test {
namespace {

// What the output side shows: its five boxes and its swatch.
struct OutputSide {
    QStringList texts;
    QColor swatch;
};

const OutputSide OrangeOutput = {OrangeTexts, QColor(255, 128, 0)};
const OutputSide WhiteOutput = {WhiteTexts, QColor(Qt::white)};
// The orange input under Black Tune at 369.
const OutputSide DarkOrangeOutput = {{"94", "47", "0", "12126", "5E2F00"}, QColor(94, 47, 0)};

// What the user does to the brightness controls, or to the input on the way.
enum class Do {
    Black, // clicks Black Tune
    White, // clicks White Tune
    Box,   // clicks the logistic check box
    Green, // takes 00ff00 as the input colour
    To369, // ends a drag of the brightness thumb at 369
    Left,  // presses Left where the focus is
};

struct Step {
    Do action;
    const OutputSide *outputAfter = nullptr; // checked right after the step, where given
};

struct BrightnessScenario {
    const char *name;
    std::vector<Step> steps;
    bool brightMode;
    int slider;
    bool boxChecked;
    const OutputSide *output;
};

void PrintTo(const BrightnessScenario &c, std::ostream *os) {
    *os << c.name;
}

// Starts from an orange input, so that a recalculation of the output shows.
class BrightnessControlsTest : public WindowTest,
                               public ::testing::WithParamInterface<BrightnessScenario> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        typeInto("InFFTXT", "ff8000");
        click("BTN_FF");
        ASSERT_EQ(inputTexts(), OrangeOutput.texts);
        ASSERT_EQ(outputTexts(), WhiteTexts);
    }

    // Takes the step and checks what the step alone decides.
    void take(Do action) {
        switch (action) {
        case Do::Black:
            click("DarkBTN");
            ASSERT_FALSE(state().BrightMode);
            break;
        case Do::White:
            click("BrightBTN");
            ASSERT_TRUE(state().BrightMode);
            break;
        case Do::Box: {
            const bool wasChecked = checkBox()->isChecked();
            clickCheckBox();
            ASSERT_NE(checkBox()->isChecked(), wasChecked);
            break;
        }
        case Do::Green:
            typeInto("InFFTXT", "00ff00");
            click("BTN_FF");
            break;
        case Do::To369:
            slider("BrightSLD")->setValue(369);
            break;
        case Do::Left:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
            break;
        }
    }
};

TEST_P(BrightnessControlsTest, EndsInTheModeSliderValueBoxStateAndOutputGiven) {
    for (const Step &step : GetParam().steps) {
        ASSERT_NO_FATAL_FAILURE(take(step.action));
        if (step.outputAfter != nullptr) {
            ASSERT_EQ(outputTexts(), step.outputAfter->texts);
        }
    }
    EXPECT_EQ(state().BrightMode, GetParam().brightMode);
    EXPECT_EQ(slider("BrightSLD")->value(), GetParam().slider);
    EXPECT_EQ(checkBox()->isChecked(), GetParam().boxChecked);
    EXPECT_EQ(QApplication::focusWidget(), control("BrightSLD"));
    EXPECT_EQ(outputTexts(), GetParam().output->texts);
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), GetParam().output->swatch);
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, BrightnessControlsTest,
    ::testing::Values(
        BrightnessScenario{"BlackTuneGoesToFullScaleWhereTheOutputEqualsTheInput",
                           {{Do::Black}},
                           false,
                           1000,
                           true,
                           &OrangeOutput},
        BrightnessScenario{"BlackTuneAlreadyAtFullScaleRecalculatesNothing",
                           {{Do::Black}, {Do::Green}, {Do::Black}},
                           false,
                           1000,
                           true,
                           &OrangeOutput},
        // Not on to 0, where the logistic curve would turn every component below 255 black.
        BrightnessScenario{"WhiteTuneWithTheBoxCheckedStopsAtTheLogisticNeutralPosition",
                           {{Do::Black}, {Do::White}},
                           true,
                           369,
                           true,
                           &OrangeOutput},
        // Switching to logistic White Tune where the slider already stands must still
        // recalculate, and at 369 the output is the input.
        BrightnessScenario{"WhiteTuneButtonAtTheNeutralPositionShowsTheInput",
                           {{Do::Black}, {Do::To369, &DarkOrangeOutput}, {Do::White}},
                           true,
                           369,
                           true,
                           &OrangeOutput},
        BrightnessScenario{"CheckingTheBoxAtTheNeutralPositionShowsTheInput",
                           {{Do::Box}, {Do::Black}, {Do::To369, &DarkOrangeOutput}, {Do::Box}},
                           true,
                           369,
                           true,
                           &OrangeOutput},
        BrightnessScenario{"UncheckingTheBoxByHandSwitchesToLinearWhiteTuneWithoutRecalculating",
                           {{Do::Black}, {Do::Box}},
                           true,
                           1000,
                           false,
                           &OrangeOutput},
        // At 999 the linear curve lifts blue 0 almost to 255; the logistic one would keep it 0.
        BrightnessScenario{"LinearWhiteTuneOneStepBelowFullScaleLiftsTheOutputToWhite",
                           {{Do::Black}, {Do::Box}, {Do::Left}},
                           true,
                           999,
                           false,
                           &WhiteOutput},
        BrightnessScenario{"WhiteTuneWithTheBoxUncheckedLeavesTheSlider",
                           {{Do::Black}, {Do::Box}, {Do::Black}, {Do::White}},
                           true,
                           1000,
                           false,
                           &OrangeOutput},
        BrightnessScenario{"CheckingTheBoxByHandMovesTheSliderToTheNeutralPosition",
                           {{Do::Black}, {Do::Box}, {Do::Black}, {Do::Box}},
                           true,
                           369,
                           true,
                           &OrangeOutput}),
    [](const ::testing::TestParamInfo<BrightnessScenario> &info) {
        return std::string(info.param.name);
    });

} // namespace
} // namespace tinctara::test
