#include "ColourTransferFixture.h"
#include "picking/ColourPicker.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <ostream>

namespace tinctara::test {
namespace {

// The colour the swatch paints, which a preview may differ from the colour it holds.
QColor Painted(QWidget *swatch) {
    const QImage image = swatch->grab().toImage();
    return image.pixelColor(image.rect().center());
}

// How a pick ends, and whether it takes the colour under the pointer.
struct PickEnding {
    const char *name;
    std::function<void(QWindow *window, QPoint at)> end;
    bool takes;
};

void PrintTo(const PickEnding &c, std::ostream *os) {
    *os << c.name;
}

// The offscreen platform reads its own windows as its screen, so the output swatch is a
// known colour to pick from.
class ScreenPickerTest : public ColourTransferTest,
                         public ::testing::WithParamInterface<PickEnding> {};

TEST_P(ScreenPickerTest, PreviewsUnderThePointerAndTakesOrRestores) {
    makeOrangeOutputAndBlueInput();
    typeInto("CommentTXT", "my own words");
    ColourSwatch *input = swatch("InCLRPIC");
    // The screen shows the orange once the window has been repainted.
    const QPoint global = window().mapToGlobal(centreOf("OutCLRPIC"));
    ASSERT_TRUE(QTest::qWaitFor([&global, this] {
        return window().screen()->grabWindow(0).toImage().pixelColor(global) == QColor(255, 128, 0);
    }));
    chooseEntry("OutCLRPIC", Qt::Key_P);
    ASSERT_EQ(QWidget::mouseGrabber(), input);
    ASSERT_EQ(QWidget::keyboardGrabber(), input);

    // Through the window system's path, which takes the events to the grabbing swatch.
    QWindow *screenWindow = window().windowHandle();
    const QPoint overOutput = centreOf("OutCLRPIC");
    // Two moves: a move to where the pointer already is reaches no widget.
    QTest::mouseMove(screenWindow, overOutput - QPoint(3, 3));
    QTest::mouseMove(screenWindow, overOutput);
    EXPECT_EQ(Painted(input), QColor(255, 128, 0)) << "the preview";
    EXPECT_EQ(inputTexts(), BlueTexts) << "a preview is no colour yet";

    GetParam().end(screenWindow, overOutput);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
    const QStringList expected = GetParam().takes ? OrangeTexts : BlueTexts;
    EXPECT_EQ(inputTexts(), expected);
    EXPECT_EQ(Painted(input), GetParam().takes ? QColor(255, 128, 0) : QColor(0, 0, 255));
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_EQ(text("CommentTXT"), QString("my own words")) << "a pick is no layout pass";
    EXPECT_TRUE(messages_.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, ScreenPickerTest,
                         ::testing::Values(PickEnding{"LeftClickTakes",
                                                      [](QWindow *window, QPoint at) {
                                                          QTest::mouseClick(window, Qt::LeftButton,
                                                                            Qt::NoModifier, at);
                                                      },
                                                      true},
                                           PickEnding{"RightButtonCancels",
                                                      [](QWindow *window, QPoint at) {
                                                          QTest::mouseClick(window, Qt::RightButton,
                                                                            Qt::NoModifier, at);
                                                      },
                                                      false},
                                           PickEnding{"EscapeCancels",
                                                      [](QWindow *window, QPoint) {
                                                          QTest::keyClick(window, Qt::Key_Escape);
                                                      },
                                                      false}));

// The keys alone: from two pixels left of the output swatch's edge, three to the right is the
// swatch's first column; Return takes it.
TEST_F(ColourTransferTest, ArrowKeysMoveByOnePixelAndReturnTakes) {
    makeOrangeOutputAndBlueInput();
    const QPoint global = window().mapToGlobal(centreOf("OutCLRPIC"));
    ASSERT_TRUE(QTest::qWaitFor([&global, this] {
        return window().screen()->grabWindow(0).toImage().pixelColor(global) == QColor(255, 128, 0);
    }));
    chooseEntry("OutCLRPIC", Qt::Key_P);
    QWindow *screenWindow = window().windowHandle();
    const QPoint edge(swatch("OutCLRPIC")->geometry().left() - 2, centreOf("OutCLRPIC").y());
    QTest::mouseMove(screenWindow, edge - QPoint(0, 3));
    QTest::mouseMove(screenWindow, edge);
    EXPECT_NE(Painted(swatch("InCLRPIC")), QColor(255, 128, 0)) << "the background, at first";
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(screenWindow, Qt::Key_Right);
    }
    EXPECT_EQ(Painted(swatch("InCLRPIC")), QColor(255, 128, 0)) << "the preview three right";
    QTest::keyClick(screenWindow, Qt::Key_Return);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(inputTexts(), OrangeTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

// Over the input swatch, which shows the preview, the preview ends: the swatch shows its own
// colour, and that is what Return takes, not the colour hovered last.
TEST_F(ColourTransferTest, OverThePreviewingSwatchItsOwnColourIsShownAndTaken) {
    makeOrangeOutputAndBlueInput();
    const QPoint global = window().mapToGlobal(centreOf("OutCLRPIC"));
    ASSERT_TRUE(QTest::qWaitFor([&global, this] {
        return window().screen()->grabWindow(0).toImage().pixelColor(global) == QColor(255, 128, 0);
    }));
    chooseEntry("InCLRPIC", Qt::Key_P);
    QWindow *screenWindow = window().windowHandle();
    ColourSwatch *input = swatch("InCLRPIC");
    QTest::mouseMove(screenWindow, centreOf("OutCLRPIC") - QPoint(3, 3));
    QTest::mouseMove(screenWindow, centreOf("OutCLRPIC"));
    ASSERT_EQ(Painted(input), QColor(255, 128, 0)) << "the preview";
    QTest::mouseMove(screenWindow, centreOf("InCLRPIC"));
    QTest::qWait(50);
    EXPECT_EQ(Painted(input), QColor(0, 0, 255)) << "its own colour over the swatch itself";
    QTest::keyClick(screenWindow, Qt::Key_Return);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

// The magnifiers there are, shown or not.
int Magnifiers(bool shownOnly) {
    int count = 0;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("tinctara::Magnifier") && (!shownOnly || widget->isVisible())) {
            ++count;
        }
    }
    return count;
}

// The magnifier is made for the pick and goes with it. Off every monitor it hides, the preview
// ends and Return takes nothing: the pick goes on.
TEST_F(ColourTransferTest, MagnifierOnlyDuringThePickAndHiddenOffEveryMonitor) {
    makeOrangeOutputAndBlueInput();
    EXPECT_EQ(Magnifiers(false), 0) << "none before the first pick";
    // The window's right part lies past the screen's right edge.
    const QRect screen = window().screen()->geometry();
    window().move(screen.right() - window().width() / 2, window().y());
    chooseEntry("OutCLRPIC", Qt::Key_P);
    QWindow *screenWindow = window().windowHandle();
    const QPoint overOutput = centreOf("OutCLRPIC");
    ASSERT_LT(window().mapToGlobal(overOutput).x(), screen.right()) << "the swatch is on screen";
    QTest::mouseMove(screenWindow, overOutput - QPoint(3, 3));
    QTest::mouseMove(screenWindow, overOutput);
    EXPECT_EQ(Magnifiers(true), 1) << "beside the pointer";
    const QPoint off = window().mapFromGlobal(QPoint(screen.right() + 40, screen.center().y()));
    QTest::mouseMove(screenWindow, off);
    EXPECT_EQ(Magnifiers(true), 0) << "off every monitor";
    EXPECT_EQ(Painted(swatch("InCLRPIC")), QColor(0, 0, 255)) << "the preview ended";
    QTest::keyClick(screenWindow, Qt::Key_Return);
    EXPECT_EQ(QWidget::mouseGrabber(), swatch("InCLRPIC")) << "the pick goes on";
    EXPECT_EQ(inputTexts(), BlueTexts);
    QTest::keyClick(screenWindow, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Magnifiers(false), 0) << "gone with the pick";
    EXPECT_TRUE(messages_.shown().empty());
}

// A second pick while one runs gives up at once; the first goes on and still takes its colour.
TEST_F(ColourTransferTest, ASecondPickGivesUpWhileOneRuns) {
    makeOrangeOutputAndBlueInput();
    chooseEntry("OutCLRPIC", Qt::Key_P);
    ColourSwatch *input = swatch("InCLRPIC");
    ColourPicker *second = NewColourPicker(*input);
    int cancels = 0;
    QObject::connect(second, &ColourPicker::cancelled, [&cancels] { ++cancels; });
    second->start();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(QWidget::mouseGrabber(), input) << "the first pick holds on";
    QTest::keyClick(window().windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(inputTexts(), BlueTexts);
}

} // namespace
} // namespace tinctara::test
