/*
 * Drives the input side of the window by keys, typed text, buttons and mouse, then checks that its
 * texts, sliders, swatch and state agree. Input and output both start white, and the output must
 * stay so until the brightness slider moves. inputTexts() gives red, green, blue, the 24-bit
 * number and the hex text, in that order. The number is red + 256 * green + 65536 * blue, whereas
 * the hex text starts with red.
 */
#include "WindowFixture.h"
#include "WindowGestures.h"

#include <QTest>

#include <ostream>

namespace tinctara::test {
namespace {

using InputSideTest = WindowTest;

// With red at 0 the number is 256 * 255 + 65536 * 255 = 16776960.
TEST_F(InputSideTest, RedSliderMovedToZeroByKeyTurnsTheInputCyanAndLeavesTheOutputWhite) {
    pressKey("InRedSLD", Qt::Key_Home);
    EXPECT_EQ(slider("InRedSLD")->value(), 0);
    EXPECT_EQ(inputTexts(), QStringList({"0", "255", "255", "16776960", "00FFFF"}));
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(0, 255, 255));
    EXPECT_EQ(state().InRed, 0);
    EXPECT_EQ(state().ActiveRGBSLD, InputSlider::Red);
    EXPECT_EQ(outputTexts(), WhiteTexts);
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(Qt::white));
}

// A typed text, what the box shows after the conversion, and the component stored.
struct ComponentCase {
    const char *typed;
    const char *shown;
    int component;
};

// The quotes make the empty text visible in a failure message.
void PrintTo(const ComponentCase &c, std::ostream *os) {
    *os << '"' << c.typed << '"';
}

class ComponentTextTest : public WindowTest, public ::testing::WithParamInterface<ComponentCase> {};

// Red and blue stay at 255, so only green changes the number: "12.9" is cut to 12 and gives 255 +
// 3072 + 16711680 = 16715007. "300" is clamped to 255, and an empty box counts as 0.
TEST_P(ComponentTextTest, ConvertButtonCutsAndClampsTheTypedGreen) {
    const ComponentCase &c = GetParam();
    typeInto("InGreenTXT", c.typed);
    click("BTN_255to1677");
    EXPECT_EQ(text("InGreenTXT"), c.shown);
    EXPECT_EQ(state().InGreen, c.component);
    EXPECT_EQ(slider("InGreenSLD")->value(), c.component);
    EXPECT_EQ(text("In1677TXT"), QString::number(255 + 256 * c.component + 65536 * 255));
    EXPECT_EQ(outputTexts(), WhiteTexts);
}

INSTANTIATE_TEST_SUITE_P(Typed, ComponentTextTest,
                         ::testing::Values(ComponentCase{"300", "255", 255},
                                           ComponentCase{"12.9", "12", 12},
                                           ComponentCase{"", "0", 0}));

// 65536 is 65536 * 1 with nothing left over, so blue becomes 1 while red and green become 0. The
// hex text has the opposite byte order and ends in 01.
TEST_F(InputSideTest, TwentyFourBitValueSplitsWithRedInTheLowByte) {
    typeInto("In1677TXT", "65536");
    click("BTN_1677to255");
    EXPECT_EQ(inputTexts(), QStringList({"0", "0", "1", "65536", "000001"}));
    EXPECT_EQ(slider("InRedSLD")->value(), 0);
    EXPECT_EQ(slider("InGreenSLD")->value(), 0);
    EXPECT_EQ(slider("InBlueSLD")->value(), 1);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(0, 0, 1));
    EXPECT_EQ(outputTexts(), WhiteTexts);
}

TEST_F(InputSideTest, ConvertButtonRemembersTheLastSliderItMoved) {
    pressKey("InRedSLD", Qt::Key_End); // already at 255: nothing moves, nothing is noted
    // Blue is the value held since startup. Checking it here shows that the key press noted
    // nothing, and that the Green expected below comes from the button.
    ASSERT_EQ(state().ActiveRGBSLD, InputSlider::Blue);
    // 16711935 is 255 + 65536 * 255: red and blue keep their 255 and green alone drops to 0.
    typeInto("In1677TXT", "16711935");
    click("BTN_1677to255");
    EXPECT_EQ(inputTexts(), QStringList({"255", "0", "255", "16711935", "FF00FF"}));
    EXPECT_EQ(slider("InGreenSLD")->value(), 0);
    // Only green moved, from the program, so its handler noted it and nothing else.
    EXPECT_EQ(state().ActiveRGBSLD, InputSlider::Green);
    EXPECT_EQ(state().InGreen, 0);
}

TEST_F(InputSideTest, LowerCaseHexTextIsTakenAndShownInUpperCase) {
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(inputTexts(), QStringList({"255", "128", "0", "33023", "FF8000"}));
    EXPECT_EQ(slider("InRedSLD")->value(), 255);
    EXPECT_EQ(slider("InGreenSLD")->value(), 128);
    EXPECT_EQ(slider("InBlueSLD")->value(), 0);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(255, 128, 0));
    EXPECT_EQ(outputTexts(), WhiteTexts);
}

// Tries each convert button and a slider key in turn, with the output checked after each, before
// moving the brightness slider at last.
TEST_F(InputSideTest, OutputFollowsOnlyTheBrightnessSlider) {
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    EXPECT_EQ(outputTexts(), WhiteTexts);
    typeInto("InBlueTXT", "200");
    click("BTN_255to1677");
    EXPECT_EQ(outputTexts(), WhiteTexts);
    // 33023 is 255 + 256 * 128, which takes blue from 200 back to 0 and so leaves the End key
    // below a real move to make.
    typeInto("In1677TXT", "33023");
    click("BTN_1677to255");
    EXPECT_EQ(outputTexts(), WhiteTexts);
    pressKey("InBlueSLD", Qt::Key_End);
    ASSERT_EQ(inputTexts(), QStringList({"255", "128", "255", "16744703", "FF80FF"}));
    EXPECT_EQ(outputTexts(), WhiteTexts);
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(Qt::white));

    // One step left of the logistic neutral position still maps every component to itself.
    pressKey("BrightSLD", Qt::Key_Left);
    EXPECT_EQ(slider("BrightSLD")->value(), 368);
    EXPECT_EQ(outputTexts(), QStringList({"255", "128", "255", "16744703", "FF80FF"}));
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(255, 128, 255));
}

// The slider's position follows the mouse during the drag, but its value, and all that depends on
// it, waits for the release.
TEST_F(InputSideTest, DraggingTheThumbChangesNothingUntilItIsReleased) {
    QSlider *red = slider("InRedSLD");
    const QPoint grip = SliderThumb(red).center();
    // At 255 the thumb sits at the right end, so a third of the width to the left is still on the
    // slider.
    const QPoint dropped(grip.x() - red->width() / 3, grip.y());

    QTest::mousePress(red, Qt::LeftButton, Qt::NoModifier, grip);
    QTest::mouseMove(red, dropped);
    // Without this the checks below would also pass if the drag had never begun.
    ASSERT_LT(red->sliderPosition(), 255) << "the thumb did not follow the mouse";
    EXPECT_EQ(red->value(), 255);
    EXPECT_EQ(state().InRed, 255);
    EXPECT_EQ(inputTexts(), WhiteTexts);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(Qt::white));

    QTest::mouseRelease(red, Qt::LeftButton, Qt::NoModifier, dropped);
    // The value under the drop point depends on the slider's size and style, so it is read back
    // and the rest is compared with it.
    const int released = red->value();
    EXPECT_LT(released, 255);
    EXPECT_EQ(state().InRed, released);
    EXPECT_EQ(text("InRedTXT"), QString::number(released));
    EXPECT_EQ(text("In1677TXT"), QString::number(released + 256 * 255 + 65536 * 255));
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(released, 255, 255));
    EXPECT_EQ(outputTexts(), WhiteTexts);
}

// A click beside the thumb of the named slider, and the value it should leave.
struct TroughCase {
    const char *slider;
    bool rightOfThumb;
    int expected;
};

void PrintTo(const TroughCase &c, std::ostream *os) {
    *os << c.slider << (c.rightOfThumb ? " right of the thumb" : " left of the thumb");
}

class TroughClickTest : public WindowTest, public ::testing::WithParamInterface<TroughCase> {};

// The click lands 10 pixels outside the thumb and must move the value by one, not by a page or to
// the point clicked.
TEST_P(TroughClickTest, MovesBySingleStep) {
    QSlider *s = slider(GetParam().slider);
    const QRect handle = SliderThumb(s);
    const int x = GetParam().rightOfThumb ? handle.right() + 10 : handle.left() - 10;
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(x, handle.center().y()));
    EXPECT_EQ(s->value(), GetParam().expected);
}

// Red starts at its maximum of 255, so it is only clicked on the left; brightness starts at 369
// and goes either way.
INSTANTIATE_TEST_SUITE_P(Sliders, TroughClickTest,
                         ::testing::Values(TroughCase{"InRedSLD", false, 254},
                                           TroughCase{"BrightSLD", true, 370},
                                           TroughCase{"BrightSLD", false, 368}));

// Blue drops to 254, so the number falls by 65536 from white's 16777215 to 16711679.
TEST_F(InputSideTest, TroughClickOnAnInputSliderShowsTheNewComponent) {
    QSlider *blue = slider("InBlueSLD");
    QTest::mouseClick(blue, Qt::LeftButton, Qt::NoModifier,
                      QPoint(SliderThumb(blue).left() - 10, blue->height() / 2));
    EXPECT_EQ(inputTexts(), QStringList({"255", "255", "254", "16711679", "FFFFFE"}));
}

} // namespace
} // namespace tinctara::test
