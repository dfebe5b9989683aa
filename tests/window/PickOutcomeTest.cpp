#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"
#include "picking/ColourPicker.h"

#include <QTest>

#include <functional>
#include <ostream>

namespace tinctara::test {
namespace {

// A way a pick ends, as any picker tells it, and what the window makes of it.
struct PickOutcome {
    const char *name;
    std::function<void(ColourPicker &)> end;
    QStringList input;
    int greenSlider;
    // The one message the window shows, if any.
    const char *message;
};

// GoogleTest finds this through the argument's namespace and prints the case by name in its
// output; without it a failure would show the struct as raw bytes.
void PrintTo(const PickOutcome &c, std::ostream *os) {
    *os << c.name;
}

class PickOutcomeTest : public ColourTransferTest,
                        public ::testing::WithParamInterface<PickOutcome> {};

TEST_P(PickOutcomeTest, APickedColourEntersAsHexTextAndAFailureGetsTheMessage) {
    const PickOutcome &c = GetParam();
    makeOrangeOutputAndBlueInput();
    chooseEntry("InCLRPIC", Qt::Key_P);
    auto *picker = window().findChild<ColourPicker *>();
    ASSERT_NE(picker, nullptr);
    c.end(*picker);
    EXPECT_EQ(inputTexts(), c.input);
    EXPECT_EQ(slider("InGreenSLD")->value(), c.greenSlider);
    EXPECT_EQ(outputTexts(), OrangeTexts);
    if (c.message != nullptr) {
        ASSERT_EQ(messages_.shown().size(), 1u);
        EXPECT_EQ(messages_.shown().front().text, QString::fromUtf8(c.message));
    } else {
        EXPECT_TRUE(messages_.shown().empty());
    }
    // The picker of this platform follows the pointer until Esc ends it.
    QTest::keyClick(window().windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(inputTexts(), c.input);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PickOutcomeTest,
    ::testing::Values(
        PickOutcome{"Picked", [](ColourPicker &picker) { emit picker.picked(QColor(255, 128, 0)); },
                    OrangeTexts, 128, nullptr},
        PickOutcome{"Cancelled", [](ColourPicker &picker) { emit picker.cancelled(); }, BlueTexts,
                    0, nullptr},
        PickOutcome{"NoPortal",
                    [](ColourPicker &picker) { emit picker.failed(PickFailure::NoPortal); },
                    BlueTexts, 0, expected::PortalFailure},
        PickOutcome{"NoAnswer",
                    [](ColourPicker &picker) { emit picker.failed(PickFailure::NoAnswer); },
                    BlueTexts, 0, expected::PortalFailure},
        PickOutcome{"NoColour",
                    [](ColourPicker &picker) { emit picker.failed(PickFailure::NoColour); },
                    BlueTexts, 0, expected::PortalFailure},
        PickOutcome{"ScreenUnreadable",
                    [](ColourPicker &picker) { emit picker.failed(PickFailure::ScreenUnreadable); },
                    BlueTexts, 0, "画面の色を読み取れません the screen's colours cannot be read"},
        // A screen whose pixels hold their colours in a way not known is named by its depth.
        PickOutcome{"DepthUnmapped",
                    [](ColourPicker &picker) {
                        emit picker.failed(PickFailure(PickFailure::DepthUnmapped, 4));
                    },
                    BlueTexts, 0,
                    "4 ビットの画面の色は読み取れません the colours of a 4-bit screen cannot be "
                    "read"}));

} // namespace
} // namespace tinctara::test
