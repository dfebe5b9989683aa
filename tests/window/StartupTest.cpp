/*
 * Checks the state of a freshly opened window before any input: colours, slider ranges, mode,
 * caption, controls and tab order. Each test gets its own window from the fixture's SetUp, so none
 * sees what another changed. The expected controls come from the ControlsInTabOrder table, which
 * serves both the census and the tab round.
 */
#include "ExpectedTexts.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QTest>

#include <set>

namespace tinctara::test {
namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, BothColoursAreWhiteInEveryBoxSliderAndSwatch) {
    EXPECT_EQ(inputTexts(), WhiteTexts);
    EXPECT_EQ(outputTexts(), WhiteTexts);
    for (const char *name : InputSliders) {
        SCOPED_TRACE(name);
        EXPECT_EQ(slider(name)->minimum(), 0);
        EXPECT_EQ(slider(name)->maximum(), 255);
        EXPECT_EQ(slider(name)->pageStep(), 1);
        EXPECT_EQ(slider(name)->value(), 255);
    }
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(Qt::white));
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(Qt::white));
    // White as one number: 255 + 255 * 256 + 255 * 65536 = 16777215.
    EXPECT_EQ(state().In1677, 16777215);
    EXPECT_EQ(state().Out1677, 16777215);
    EXPECT_EQ(state().InFFstr, "FFFFFF");
    EXPECT_EQ(state().OutFFstr, "FFFFFF");
    // The load step set the input sliders up in order; the last one it moved is noted.
    EXPECT_EQ(state().ActiveRGBSLD, InputSlider::Blue);
}

TEST_F(StartupTest, OpensInLogisticWhiteTuneAtTheNeutralPosition) {
    QSlider *brightness = slider("BrightSLD");
    EXPECT_EQ(brightness->minimum(), 0);
    EXPECT_EQ(brightness->maximum(), 1000);
    EXPECT_EQ(brightness->pageStep(), 1);
    EXPECT_EQ(brightness->value(), 369);
    EXPECT_TRUE(checkBox()->isChecked());
    EXPECT_TRUE(state().BrightMode);
    EXPECT_FALSE(state().SLDLock);
    EXPECT_FALSE(state().CHKLock);
}

TEST_F(StartupTest, CaptionHasTwoSpacesBeforeTheVersion) {
    EXPECT_EQ(window().windowTitle(), QString(expected::Caption));
}

TEST_F(StartupTest, HoldsExactlyTheTwentyFiveNamedControls) {
    // A multiset ignores order but keeps duplicates, so a name used twice or a child without a
    // name makes the comparison fail.
    std::multiset<QString> names;
    for (const QWidget *child : window().findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        names.insert(child->objectName());
    }
    std::multiset<QString> expected;
    for (const NamedControl &control : ControlsInTabOrder) {
        expected.insert(control.name);
    }
    EXPECT_EQ(names, expected);
}

TEST_F(StartupTest, TabVisitsTheControlsInTheirOrderAndComesBackRound) {
    control("InRedSLD")->setFocus(Qt::TabFocusReason);
    // Focus moves at once only in an active window, which SetUp has waited for.
    ASSERT_EQ(QApplication::focusWidget(), control("InRedSLD"));
    QStringList visited;
    // The name is noted before each Tab, so the last of the key presses leads from the final
    // control back to the first, which the check after the loop confirms.
    for (std::size_t step = 0; step < std::size(ControlsInTabOrder); ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList expected;
    for (const NamedControl &control : ControlsInTabOrder) {
        expected << control.name;
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(QApplication::focusWidget(), control("InRedSLD"));
}

} // namespace
} // namespace tinctara::test
