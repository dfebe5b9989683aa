/*
 * Works the window's controls from the keyboard, Alt plus the marked key, and checks the effect
 * left behind. One parameterised test takes a table of cases and runs the optional preparation,
 * the key press and the check in that order on the same window. A second fixture repeats a key at
 * short intervals and counts the results in the logs or reads them off the check box. Both
 * fixtures hold a scoped working directory, where Alt+R leaves its log files.
 */
#include "SampleLogParser.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <functional>
#include <ostream>

namespace tinctara::test {
namespace {

// Declared ahead because the two types need each other: the case's functions take the fixture, and
// the fixture takes the case as its parameter type.
class AccessKeyTest;

struct AccessKeyCase {
    const char *name;
    Qt::Key key;
    const char *target;
    std::function<void(AccessKeyTest &)> prepare;
    std::function<void(AccessKeyTest &)> check;
};

void PrintTo(const AccessKeyCase &c, std::ostream *os) {
    *os << c.name;
}

class AccessKeyTest : public WindowTest, public ::testing::WithParamInterface<AccessKeyCase> {
public:
    using WindowTest::checkBox;
    using WindowTest::click;
    using WindowTest::control;
    using WindowTest::inputTexts;
    using WindowTest::slider;
    using WindowTest::state;
    using WindowTest::typeInto;
    using WindowTest::window;

    // Public, like the names above, because the case lambdas are not members of the fixture and
    // read it from outside.
    ScopedWorkingDirectory directory_;
};

TEST_P(AccessKeyTest, AltAndTheMarkedKeyWorkTheControl) {
    const AccessKeyCase &c = GetParam();
    // An empty std::function throws when called, so a case that needs no preparation passes
    // nullptr and is skipped here.
    if (c.prepare) {
        c.prepare(*this);
    }
    pressAccessKey(c.key, c.target);
    c.check(*this);
}

void ExpectBrightnessSliderFocused(AccessKeyTest &t) {
    EXPECT_EQ(QApplication::focusWidget(), t.control("BrightSLD"));
}

const AccessKeyCase Cases[] = {
    {"AltF_TakesTheHexText", Qt::Key_F, "BTN_FF",
     [](AccessKeyTest &t) { t.typeInto("InFFTXT", "00ff00"); },
     [](AccessKeyTest &t) {
         EXPECT_EQ(t.inputTexts(), QStringList({"0", "255", "0", "65280", "00FF00"}));
     }},
    {"Alt1_TakesThe24BitValue", Qt::Key_1, "BTN_1677to255",
     [](AccessKeyTest &t) { t.typeInto("In1677TXT", "255"); },
     [](AccessKeyTest &t) {
         EXPECT_EQ(t.inputTexts(), QStringList({"255", "0", "0", "255", "FF0000"}));
     }},
    {"Alt2_TakesTheComponents", Qt::Key_2, "BTN_255to1677",
     [](AccessKeyTest &t) { t.typeInto("InBlueTXT", "7"); },
     [](AccessKeyTest &t) {
         // Red and green keep their starting 255: 255 + 256 * 255 + 65536 * 7 = 524287.
         EXPECT_EQ(t.inputTexts(), QStringList({"255", "255", "7", "524287", "FFFF07"}));
     }},
    {"AltB_BlackTune", Qt::Key_B, "DarkBTN", nullptr,
     [](AccessKeyTest &t) {
         EXPECT_FALSE(t.state().BrightMode);
         EXPECT_EQ(t.slider("BrightSLD")->value(), 1000);
         ExpectBrightnessSliderFocused(t);
     }},
    {"AltW_WhiteTune", Qt::Key_W, "BrightBTN", [](AccessKeyTest &t) { t.click("DarkBTN"); },
     [](AccessKeyTest &t) {
         // The preparation has left White Tune, so true here can only come from the key.
         EXPECT_TRUE(t.state().BrightMode);
         EXPECT_EQ(t.slider("BrightSLD")->value(), 369);
         ExpectBrightnessSliderFocused(t);
     }},
    {"AltL_TogglesLogistic", Qt::Key_L, "BrightLogCHK", nullptr,
     [](AccessKeyTest &t) {
         EXPECT_FALSE(t.checkBox()->isChecked());
         EXPECT_TRUE(t.state().BrightMode);
         EXPECT_EQ(t.slider("BrightSLD")->value(), 369);
         ExpectBrightnessSliderFocused(t);
     }},
    {"AltR_WritesTheLogs", Qt::Key_R, "WriteFileBTN", nullptr,
     [](AccessKeyTest &t) {
         EXPECT_EQ(t.directory_.entries(), QStringList({"ColorSMP.CSV", "ColorSMP.TXT"}));
     }},
    {"AltX_Exits", Qt::Key_X, "ExitBTN", nullptr,
     [](AccessKeyTest &t) {
         EXPECT_FALSE(t.window().isVisible());
         EXPECT_TRUE(t.directory_.entries().isEmpty());
     }},
};

INSTANTIATE_TEST_SUITE_P(Keys, AccessKeyTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<AccessKeyCase> &info) {
                             return std::string(info.param.name);
                         });

// Presses in quick succession, each 20 ms after the last: every one runs the handler.
class RepeatedAccessKeyTest : public WindowTest {
protected:
    void pressRepeatedly(Qt::Key key, int times) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(&window(), key, Qt::AltModifier);
            // qWait keeps the event loop running between presses, which a plain sleep would not.
            QTest::qWait(20);
        }
    }

    ScopedWorkingDirectory directory_;
};

TEST_F(RepeatedAccessKeyTest, TwentyAltRPressesWriteTwentyRecords) {
    pressRepeatedly(Qt::Key_R, 20);
    for (const char *file : {"ColorSMP.TXT", "ColorSMP.CSV"}) {
        const ParsedLog log = ParseSampleLog(ReadFile(QDir(directory_.path()).filePath(file)));
        EXPECT_EQ(log.error, "") << file;
        EXPECT_EQ(log.records.size(), 20u) << file;
    }
}

// Two presses must bring the box back to checked, but so would a key that does nothing; the three
// presses after them must end unchecked, which catches that.
TEST_F(RepeatedAccessKeyTest, TwoAltLPressesToggleTheBoxTwice) {
    ASSERT_TRUE(checkBox()->isChecked());
    pressRepeatedly(Qt::Key_L, 2);
    EXPECT_TRUE(checkBox()->isChecked());
    pressRepeatedly(Qt::Key_L, 3);
    EXPECT_FALSE(checkBox()->isChecked());
}

} // namespace
} // namespace tinctara::test
