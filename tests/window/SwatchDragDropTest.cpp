/*
 * Checks colours dropped on the window and colours dragged out of a swatch. The drop tests hand
 * over mime data and compare the texts of both sides, and wait for a message where the data holds
 * no colour. The press tests send a real press, move and release to the output swatch, while a
 * DragWatcher on it catches the drag that may start. In both, the side that is not the target must
 * keep its colour.
 */
#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"
#include "WindowGestures.h"

#include <QApplication>
#include <QChildEvent>
#include <QDrag>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <optional>

namespace tinctara::test {
namespace {

class SwatchDropTest : public ColourTransferTest,
                       public ::testing::WithParamInterface<HandedText> {};

TEST_P(SwatchDropTest, SetsTheInputColourOrSaysTheDroppedDataHoldsNone) {
    const HandedText &c = GetParam();
    makeOrangeOutputAndBlueInput();
    QMimeData data;
    data.setText(c.text);
    ASSERT_TRUE(dropAt(centreOf("InCLRPIC"), data));
    // An empty expected input marks a text that holds no colour; the input must then stay blue.
    if (c.input.isEmpty()) {
        // Shown once the drop is over, so that the program it came from is not kept waiting.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages_.shown().empty(); }, 2000));
        EXPECT_EQ(messages_.shown().front().text, expected::DropRefusal);
        EXPECT_EQ(inputTexts(), BlueTexts);
    } else {
        EXPECT_EQ(inputTexts(), c.input);
        // A refusal is shown only after the drop, so the event loop has to run for a moment before
        // the absence of messages means anything.
        QTest::qWait(20);
        EXPECT_TRUE(messages_.shown().empty());
    }
    EXPECT_EQ(outputTexts(), OrangeTexts);
}

INSTANTIATE_TEST_SUITE_P(Forms, SwatchDropTest, ::testing::ValuesIn(HandedTexts));

using SwatchDragDropTest = ColourTransferTest;

TEST_F(SwatchDragDropTest, AColourDropsOnTheBackgroundAndTheInputSwatchOnly) {
    QMimeData data;
    data.setColorData(QColor(255, 128, 0));
    const std::optional<QPoint> background = BackgroundPoint(window());
    ASSERT_TRUE(background);
    // The refused drops come first, while everything is still white, so that the next check shows
    // that none of them left a trace.
    for (const char *refusing : {"OutCLRPIC", "BTN_FF", "InRedSLD"}) {
        EXPECT_FALSE(dropAt(centreOf(refusing), data)) << refusing;
    }
    EXPECT_EQ(inputTexts(), WhiteTexts);
    ASSERT_TRUE(dropAt(*background, data));
    EXPECT_EQ(inputTexts(), OrangeTexts);
    data.setColorData(QColor(0, 0, 255));
    ASSERT_TRUE(dropAt(centreOf("InCLRPIC"), data));
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(0, 0, 255));
    // The orange drop before this one has no blue, so 255 shows that the slider followed the
    // second drop.
    EXPECT_EQ(slider("InBlueSLD")->value(), 255);
    EXPECT_EQ(outputTexts(), WhiteTexts);
    QTest::qWait(20);
    EXPECT_TRUE(messages_.shown().empty());
}

// Notes the drag a swatch starts. Qt deletes a drag only once the event loop runs again, so
// its data can still be read when the gesture has ended.
class DragWatcher : public QObject {
public:
    // Installs itself on the source but does not own it; it must be made before the press to see
    // the drag arrive.
    explicit DragWatcher(QWidget *source) { source->installEventFilter(this); }
    // The child is told of while it is still being made, so only later does it show as a drag.
    QDrag *drag() const { return qobject_cast<QDrag *>(child_.data()); }

protected:
    // Keeps the child added last and returns false, so the swatch still handles its events as
    // usual.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::ChildAdded) {
            child_ = static_cast<QChildEvent *>(event)->child();
        }
        return false;
    }

private:
    // Becomes null when Qt deletes the drag, so drag() then returns null instead of a dangling
    // pointer.
    QPointer<QObject> child_;
};

struct PointerPath {
    const char *name;
    int distanceBeyondDragDistance; // how far past the drag distance the pointer moves
    bool drags;
};

// GoogleTest finds this through the type's namespace and prints the case's name instead of its
// bytes.
void PrintTo(const PointerPath &c, std::ostream *os) {
    *os << c.name;
}

class SwatchPressTest : public ColourTransferTest,
                        public ::testing::WithParamInterface<PointerPath> {};

TEST_P(SwatchPressTest, ABriefMoveStaysAClickAndALongerOneDragsTheColour) {
    const PointerPath &c = GetParam();
    makeOrangeOutputAndBlueInput();
    // This text is the marker for a layout pass: a click puts the default comment in its place, a
    // drag leaves it alone.
    typeInto("CommentTXT", "my own words");
    ColourSwatch *source = swatch("OutCLRPIC");
    DragWatcher watcher(source);
    const QPoint start = source->rect().center();
    const QPoint end =
        start + QPoint(QApplication::startDragDistance() + c.distanceBeyondDragDistance, 0);
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(source, end);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, end);
    if (c.drags) {
        EXPECT_EQ(text("CommentTXT"), QString("my own words")) << "a drag is no layout pass";
        ASSERT_NE(watcher.drag(), nullptr);
        ASSERT_NE(watcher.drag()->mimeData(), nullptr);
        EXPECT_EQ(watcher.drag()->mimeData()->text(), QString("FF8000"));
        EXPECT_EQ(watcher.drag()->mimeData()->colorData().value<QColor>(), QColor(255, 128, 0));
    } else {
        EXPECT_EQ(text("CommentTXT"), QString(expected::DefaultComment)) << "a click lays out";
        EXPECT_EQ(watcher.drag(), nullptr);
    }
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_EQ(outputTexts(), OrangeTexts);
}

// With a drag distance of 10 the pointer moves 8 and 10 pixels, so reaching the distance exactly
// already has to start a drag.
INSTANTIATE_TEST_SUITE_P(Paths, SwatchPressTest,
                         ::testing::Values(PointerPath{"StillWithinTheDragDistance", -2, false},
                                           PointerPath{"PastTheDragDistance", 0, true}));

} // namespace
} // namespace tinctara::test
