#include "ColourTransferFixture.h"
#include "picking/Magnifier.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <ostream>

namespace tinctara::test {
namespace {

// The magnifier of the pick that runs.
Magnifier *ShownMagnifier() {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *magnifier = qobject_cast<Magnifier *>(widget);
            magnifier && magnifier->isVisible()) {
            return magnifier;
        }
    }
    return nullptr;
}

std::string Readout(Magnifier *magnifier) {
    return QAccessible::queryAccessibleInterface(magnifier)
        ->text(QAccessible::Description)
        .toStdString();
}

class PickKeysTest : public ColourTransferTest {
protected:
    // A pick from the output swatch's menu, the pointer two pixels left of the output swatch's
    // edge, once the screen shows the orange.
    void pickBesideTheOutput() {
        makeOrangeOutputAndBlueInput();
        const QPoint global = window().mapToGlobal(centreOf("OutCLRPIC"));
        ASSERT_TRUE(QTest::qWaitFor([&global, this] {
            return window().screen()->grabWindow(0).toImage().pixelColor(global) ==
                   QColor(255, 128, 0);
        }));
        chooseEntry("OutCLRPIC", Qt::Key_P);
        const QPoint edge(swatch("OutCLRPIC")->geometry().left() - 2, centreOf("OutCLRPIC").y());
        // Two moves: a move to where the pointer already is reaches no widget.
        QTest::mouseMove(screenWindow(), edge - QPoint(0, 3));
        QTest::mouseMove(screenWindow(), edge);
        magnifier_ = ShownMagnifier();
        ASSERT_NE(magnifier_, nullptr);
    }
    QWindow *screenWindow() { return window().windowHandle(); }

    Magnifier *magnifier_ = nullptr;
};

// The pointer's motion was told a moment ago, so its next readout waits; a keyboard step's does
// not: three steps right, the swatch's orange is what a screen reader reads at once.
TEST_F(PickKeysTest, AKeyboardStepsReadoutIsThereAtOnce) {
    pickBesideTheOutput();
    // The colour, its name and the square; the place is the pointer's on the offscreen screen.
    const std::string orange = "FF8000, 24-bit 33023, ≈ dark orange; 1 pixel at ";
    EXPECT_NE(Readout(magnifier_).substr(0, orange.size()), orange) << "the background";
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(screenWindow(), Qt::Key_Right);
    }
    EXPECT_EQ(Readout(magnifier_).substr(0, orange.size()), orange) << Readout(magnifier_);
    QTest::keyClick(screenWindow(), Qt::Key_Escape);
}

// A new square changes what the readout says, heard at once as a keyboard step is.
TEST_F(PickKeysTest, ANewSquareIsToldAtOnce) {
    pickBesideTheOutput();
    QTest::keyClick(screenWindow(), Qt::Key_3);
    EXPECT_NE(Readout(magnifier_).find("; mean of 5 × 5 at "), std::string::npos)
        << Readout(magnifier_);
    // The square is remembered for the next pick: back to one pixel.
    QTest::keyClick(screenWindow(), Qt::Key_1);
    EXPECT_NE(Readout(magnifier_).find("; 1 pixel at "), std::string::npos) << Readout(magnifier_);
    QTest::keyClick(screenWindow(), Qt::Key_Escape);
}

struct ZoomKey {
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int zoom;
};

void PrintTo(const ZoomKey &c, std::ostream *os) {
    *os << c.name;
}

class ZoomKeyTest : public PickKeysTest, public ::testing::WithParamInterface<ZoomKey> {};

// From 8x one step up or down, as a wheel notch; + and - alone are no zoom keys. The pick goes on.
TEST_P(ZoomKeyTest, CtrlPlusAndMinusZoomTheMagnifier) {
    pickBesideTheOutput();
    ASSERT_EQ(magnifier_->zoom(), 8);
    QTest::keyClick(screenWindow(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(magnifier_->zoom(), GetParam().zoom);
    EXPECT_EQ(magnifier_->picture().width(), 15 * GetParam().zoom) << "painted so";
    EXPECT_EQ(QWidget::mouseGrabber(), swatch("InCLRPIC")) << "the pick goes on";
    QTest::keyClick(screenWindow(), Qt::Key_Escape);
    EXPECT_EQ(inputTexts(), BlueTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ZoomKeyTest,
    ::testing::Values(ZoomKey{"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, 10},
                      // + under Shift, as on a US keyboard.
                      ZoomKey{"CtrlShiftPlus", Qt::Key_Plus,
                              Qt::ControlModifier | Qt::ShiftModifier, 10},
                      ZoomKey{"CtrlEquals", Qt::Key_Equal, Qt::ControlModifier, 10},
                      ZoomKey{"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, 6},
                      ZoomKey{"PlusAlone", Qt::Key_Plus, Qt::NoModifier, 8},
                      ZoomKey{"MinusAlone", Qt::Key_Minus, Qt::NoModifier, 8},
                      ZoomKey{"EqualsAlone", Qt::Key_Equal, Qt::NoModifier, 8}));

} // namespace
} // namespace tinctara::test
