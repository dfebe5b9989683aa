// Every colour from outside comes through the window's one intake, which says where it came
// from, and enters as the window's hex text.

#include "window/ColourIntake.h"
#include "ColourTransferFixture.h"
#include "RgbPrinting.h"
#include "picking/ColourPicker.h"
#include "samples/SamplesWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace tinctara::test {
namespace {

using Source = ColourIntake::Source;

// Logs what the intake announces, so that a test can tell a colour that arrived once from one that
// arrived twice, not at all or under another source.
class ColourIntakeTest : public ColourTransferTest {
protected:
    void SetUp() override {
        ColourTransferTest::SetUp();
        auto *intake = window().findChild<ColourIntake *>();
        ASSERT_NE(intake, nullptr);
        QObject::connect(
            intake, &ColourIntake::arrived, &window(),
            [this](Rgb colour, Source source) { arrivals_.emplace_back(colour, source); });
    }

    // In order of arrival. Whatever a test's preparation announces lands here too, so the list is
    // cleared before the gesture under test.
    std::vector<std::pair<Rgb, Source>> arrivals_;
};

// Declared ahead because the two types need each other: a gesture takes the fixture by reference,
// and the fixture is parameterised by the gesture.
class ColourIntakeSourceTest;

// A way a colour comes from outside, each bringing orange.
struct Gesture {
    const char *name;
    // An ASSERT_ that fails inside returns from this function only; the test then goes on to its
    // own count of arrivals.
    std::function<void(ColourIntakeSourceTest &)> bring;
    Source source;
};

void PrintTo(const Gesture &c, std::ostream *os) {
    *os << c.name;
}

// The table's lambdas are not members of the fixture, so the protected helpers they call are made
// public here.
class ColourIntakeSourceTest : public ColourIntakeTest,
                               public ::testing::WithParamInterface<Gesture> {
public:
    // The fixture's gestures, for the table below.
    using ColourIntakeTest::centreOf;
    using ColourIntakeTest::chooseBelowFirst;
    using ColourIntakeTest::chooseEntry;
    using ColourIntakeTest::dropAt;
    using ColourIntakeTest::openMenu;
    using ColourIntakeTest::window;
};

TEST_P(ColourIntakeSourceTest, EachSourceArrivesOnceWithItsNameAndEntersAsHexText) {
    const Gesture &c = GetParam();
    // Blue on the input side first, so that the orange found there afterwards can only have come
    // from the gesture.
    makeOrangeOutputAndBlueInput();
    arrivals_.clear();
    c.bring(*this);
    ASSERT_EQ(arrivals_.size(), 1u);
    EXPECT_EQ(arrivals_.front().first, (Rgb{255, 128, 0}));
    EXPECT_EQ(arrivals_.front().second, c.source);
    // One spelling whatever came in: the pasted rgb(255, 128, 0) and the dropped #ff8000 both end
    // as six capital digits without the hash.
    EXPECT_EQ(text("InFFTXT"), QString("FF8000"));
    EXPECT_EQ(inputTexts(), OrangeTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ColourIntakeSourceTest,
    ::testing::Values(Gesture{"Pick",
                              [](ColourIntakeSourceTest &test) {
                                  test.chooseEntry("InCLRPIC", Qt::Key_P);
                                  auto *picker = test.window().findChild<ColourPicker *>();
                                  ASSERT_NE(picker, nullptr);
                                  // The test emits the signal itself, so the outcome does not hang
                                  // on the pixels of a real screen.
                                  emit picker->picked(QColor(255, 128, 0));
                                  QTest::keyClick(test.window().windowHandle(), Qt::Key_Escape);
                              },
                              Source::Pick},
                      Gesture{"Paste",
                              [](ColourIntakeSourceTest &test) {
                                  QGuiApplication::clipboard()->setText("rgb(255, 128, 0)");
                                  // Pasted on the output swatch, and still the colour is expected
                                  // in the input boxes.
                                  test.chooseEntry("OutCLRPIC", Qt::Key_V);
                              },
                              Source::Paste},
                      Gesture{"Drop",
                              [](ColourIntakeSourceTest &test) {
                                  QMimeData data;
                                  data.setText("#ff8000");
                                  ASSERT_TRUE(test.dropAt(test.centreOf("InCLRPIC"), data));
                              },
                              Source::Drop},
                      Gesture{"Reading",
                              [](ColourIntakeSourceTest &test) {
                                  // 33023 is 0x0080FF: with red in the low byte it is 255, 128, 0,
                                  // with red in the high byte 0, 128, 255. The readings differ, so
                                  // V opens a submenu instead of pasting at once; hence openMenu
                                  // here and not chooseEntry, which expects no menu left open.
                                  QGuiApplication::clipboard()->setText("33023");
                                  QMenu *menu = test.openMenu("InCLRPIC");
                                  ASSERT_NE(menu, nullptr);
                                  QTest::keyClick(menu, Qt::Key_V);
                                  auto *readings =
                                      qobject_cast<QMenu *>(QApplication::activePopupWidget());
                                  ASSERT_NE(readings, nullptr);
                                  // Had V opened nothing, the first menu would still be the active
                                  // popup and Return would choose from it.
                                  ASSERT_NE(readings, menu);
                                  ColourIntakeSourceTest::chooseBelowFirst(readings, 0);
                              },
                              Source::Reading},
                      Gesture{"Samples",
                              [](ColourIntakeSourceTest &test) {
                                  test.window().openSamples();
                                  auto *samples = test.window().findChild<SamplesWindow *>();
                                  if (samples == nullptr) {
                                      for (QWidget *top : QApplication::topLevelWidgets()) {
                                          // Reached where the window does not own the samples
                                          // window; the first one found is kept.
                                          samples = samples != nullptr
                                                        ? samples
                                                        : qobject_cast<SamplesWindow *>(top);
                                      }
                                  }
                                  ASSERT_NE(samples, nullptr);
                                  emit samples->colourChosen(Rgb{255, 128, 0});
                                  samples->close();
                              },
                              Source::Samples}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tinctara::test
