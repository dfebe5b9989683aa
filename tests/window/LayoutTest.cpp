#include "ExpectedTexts.h"
#include "WindowFixture.h"
#include "WindowGestures.h"

#include <QAbstractButton>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <QWindow>

#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace tinctara::test {
namespace {

constexpr int UW = 1576; // the column unit at the start-up size, in twips
constexpr int UH = 412;  // the row unit

// A control's place in whole units, with rows and columns counted from 0 at the top left. Four
// columns fill a row, so column + columns stays at or below 4.
struct GridCell {
    const char *name;
    int row;
    int column;
    int columns;
    int rows;
};

// BrightSLD takes rows 15 and 16, which is why CommentTXT starts at row 17. No entry covers column
// 3 of row 18.
const GridCell Grid[] = {
    {"InRedSLD", 0, 0, 4, 1},      {"InGreenSLD", 1, 0, 4, 1},    {"InBlueSLD", 2, 0, 4, 1},
    {"InFFTXT", 3, 0, 3, 1},       {"BTN_FF", 3, 3, 1, 1},        {"In1677TXT", 4, 0, 3, 1},
    {"BTN_1677to255", 4, 3, 1, 1}, {"InRedTXT", 5, 0, 1, 1},      {"InGreenTXT", 5, 1, 1, 1},
    {"InBlueTXT", 5, 2, 1, 1},     {"BTN_255to1677", 5, 3, 1, 1}, {"InCLRPIC", 6, 0, 4, 3},
    {"OutCLRPIC", 9, 0, 4, 3},     {"OutRedTXT", 12, 0, 1, 1},    {"OutGreenTXT", 12, 1, 1, 1},
    {"OutBlueTXT", 12, 2, 1, 1},   {"ExitBTN", 12, 3, 1, 1},      {"Out1677TXT", 13, 0, 3, 1},
    {"DarkBTN", 13, 3, 1, 1},      {"OutFFTXT", 14, 0, 3, 1},     {"BrightBTN", 14, 3, 1, 1},
    {"BrightSLD", 15, 0, 4, 2},    {"CommentTXT", 17, 0, 3, 1},   {"BrightLogCHK", 17, 3, 1, 1},
    {"WriteFileBTN", 18, 0, 3, 1},
};

using LayoutTest = WindowTest;

TEST_F(LayoutTest, StartupSizeGivesItsUnits) {
    EXPECT_EQ(window().outerSizeTwips(), QSizeF(6460, 8660));
    EXPECT_EQ(state().UnitWidth, UW);
    EXPECT_EQ(state().UnitHeight, UH);
    EXPECT_EQ(state().LastFormHeight, 8660);
}

TEST_F(LayoutTest, EveryControlSitsOnTheGrid) {
    for (const GridCell &cell : Grid) {
        SCOPED_TRACE(cell.name);
        EXPECT_EQ(control(cell.name)->geometry(),
                  pixelRect(cell.column * UW, cell.row * UH, cell.columns * UW, cell.rows * UH));
    }
    // The figures the grid gives at the start-up size.
    EXPECT_EQ(control("InCLRPIC")->geometry(), pixelRect(0, 2472, 6304, 1236));
    // Row 9 puts the top at 9 * 412 = 3708, and three rows make the height 3 * 412 = 1236.
    EXPECT_EQ(control("OutCLRPIC")->geometry(), pixelRect(0, 3708, 6304, 1236));
    EXPECT_EQ(control("BrightSLD")->geometry(), pixelRect(0, 6180, 6304, 824));
    // Column 3 starts at 3 * 1576 = 4728 and row 17 at 17 * 412 = 7004.
    EXPECT_EQ(control("BrightLogCHK")->geometry(), pixelRect(4728, 7004, 1576, 412));
    EXPECT_EQ(control("WriteFileBTN")->geometry(), pixelRect(0, 7416, 4728, 412));
}

TEST_F(LayoutTest, CaptionsMarkTheirAccessKeys) {
    for (const auto &[name, caption] : expected::ButtonCaptions) {
        EXPECT_EQ(button(name)->text(), QString(caption)) << name;
    }
    EXPECT_EQ(checkBox()->text(), QString(expected::BrightLogCHKCaption));
    EXPECT_EQ(text("CommentTXT"), QString(expected::DefaultComment));
}

TEST_F(LayoutTest, TextBoxesAlignRightButTheCommentIsCentred) {
    for (const char *name : NamesOf(ControlKind::TextBox)) {
        const Qt::Alignment expected =
            QString(name) == "CommentTXT" ? Qt::AlignHCenter : Qt::AlignRight;
        // The alignment also carries vertical flags; the mask drops them so that only the
        // horizontal part is compared.
        EXPECT_EQ(textBox(name)->alignment() & Qt::AlignHorizontal_Mask, expected) << name;
    }
}

// The test set-up installs IPAGothic, the first of the faces that stand in for the boxes' own,
// and not the boxes' own face: any other face showing means the stand-in was not found.
TEST_F(LayoutTest, FontsAtStartup) {
    for (const char *name : NamesOf(ControlKind::TextBox)) {
        const QFont font = control(name)->font();
        EXPECT_EQ(font.pointSize(), 16) << name;
        EXPECT_TRUE(font.bold()) << name;
        // QFontInfo reports the face that font matching settled on, while font.family() would only
        // repeat the name asked for.
        EXPECT_EQ(QFontInfo(font).family().toStdString(), "IPAGothic") << name;
    }
    for (const char *name : NamesOf(ControlKind::Button)) {
        const QFont font = control(name)->font();
        EXPECT_EQ(font.pointSize(), 10) << name;
        EXPECT_FALSE(font.bold()) << name;
    }
    EXPECT_EQ(checkBox()->font().pointSize(), 8);
}

TEST_F(LayoutTest, WholeCaptionsShowAndOnlyTheTooWideAreNarrowed) {
    // The check box has a caption too but is not among the buttons NamesOf gives, so it is put in
    // first.
    std::vector<QAbstractButton *> captioned = {checkBox()};
    for (const char *name : NamesOf(ControlKind::Button)) {
        captioned.push_back(button(name));
    }
    for (QAbstractButton *control : captioned) {
        // Its size hint holds the caption in the font it shows.
        EXPECT_LE(control->sizeHint().width(), control->width())
            << control->objectName().toStdString();
    }
    // "Exit &X" fits at the base size: its font keeps no stretch of its own.
    EXPECT_EQ(button("ExitBTN")->font().stretch(), QFont::AnyStretch);
}

// Notes, at each captioned control's first paint, whether its caption showed whole.
class FirstPaintWatcher : public QObject {
public:
    std::map<QString, bool> wholeAtFirstPaint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *control = static_cast<QAbstractButton *>(watched);
        if (event->type() == QEvent::Paint && !wholeAtFirstPaint.contains(control->objectName())) {
            wholeAtFirstPaint[control->objectName()] =
                control->sizeHint().width() <= control->width();
        }
        return false;
    }
};

// The captions are fitted after the load step, once the window is up: no caption may first be
// painted cut and only then narrowed.
TEST(CaptionsAtFirstPaint, EveryCaptionShowsWholeFromTheFirstPaint) {
    Form1 window(FixedSampleLog());
    FirstPaintWatcher watcher;
    const auto captioned = window.findChildren<QAbstractButton *>();
    for (QAbstractButton *control : captioned) {
        control->installEventFilter(&watcher);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(watcher.wholeAtFirstPaint.size(), std::size_t(captioned.size()));
    for (const auto &[name, whole] : watcher.wholeAtFirstPaint) {
        EXPECT_TRUE(whole) << name.toStdString();
    }
    // The watch sees a caption that had to be narrowed.
    EXPECT_LT(window.findChild<QAbstractButton *>("BTN_FF")->font().stretch(), QFont::Unstretched);
}

// The three channels differ, so an exchange of red and blue would show as (0, 128, 255). DarkBTN
// has to follow BTN_FF, for the output swatch is expected to show the colour as well.
TEST_F(LayoutTest, SwatchesPaintRedFromTheLowByte) {
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    click("DarkBTN");
    for (const char *name : NamesOf(ControlKind::Swatch)) {
        ColourSwatch *s = swatch(name);
        EXPECT_EQ(s->colour(), QColor(255, 128, 0)) << name;
        // colour() gives only the stored value; grabbing the widget runs its painting and proves
        // what reaches the screen.
        const QImage painted = s->grab().toImage();
        EXPECT_EQ(painted.pixelColor(painted.rect().center()), QColor(255, 128, 0)) << name;
    }
}

// Each step sets the outer height, clicks the background and expects the font sizes.
struct RescaleStep {
    int outerHeight;
    int textBoxPoints;
    int buttonPoints;
};

// GoogleTest finds this overload through the namespace of the element type RescaleStep, so it has
// to stay beside that struct.
void PrintTo(const std::vector<RescaleStep> &steps, std::ostream *os) {
    for (const RescaleStep &step : steps) {
        *os << step.outerHeight << " twips: " << step.textBoxPoints << "/" << step.buttonPoints
            << " pt; ";
    }
}

class FontRescaleTest : public WindowTest,
                        public ::testing::WithParamInterface<std::vector<RescaleStep>> {};

// All steps of one case run in the same window, so each begins with the fonts the last one left.
// The click is needed after every resize, since the fonts change in the layout pass.
TEST_P(FontRescaleTest, FontsFollowTheHeightWithoutDrift) {
    for (const RescaleStep &step : GetParam()) {
        SCOPED_TRACE(step.outerHeight);
        setOuterSizeTwips(QSizeF(6460, step.outerHeight));
        clickBackground();
        for (const char *name : NamesOf(ControlKind::TextBox)) {
            EXPECT_EQ(control(name)->font().pointSize(), step.textBoxPoints) << name;
        }
        for (const char *name : NamesOf(ControlKind::Button)) {
            EXPECT_EQ(control(name)->font().pointSize(), step.buttonPoints) << name;
        }
        EXPECT_EQ(checkBox()->font().pointSize(), 8);
    }
}

// At 1000 twips the sizes work out as 16 * 1000 / 8660 = 1.85 and 10 * 1000 / 8660 = 1.15, both
// shown as 2. Scaling back from the shown 2 would give 17 points for both kinds, so these cases
// fail if the rounded size is carried on.
INSTANTIATE_TEST_SUITE_P(
    Heights, FontRescaleTest,
    ::testing::Values(std::vector<RescaleStep>{{8660, 16, 10}},
                      std::vector<RescaleStep>{{4330, 8, 5}, {8660, 16, 10}},
                      // Only the shown size is held at 2 points; restoring gives back 16 and 10.
                      std::vector<RescaleStep>{{1000, 2, 2}, {8660, 16, 10}},
                      std::vector<RescaleStep>{{1000, 2, 2}, {4330, 8, 5}, {8660, 16, 10}}));

// The three places whose click lays the window out again.
class LayoutPassClickTest : public WindowTest, public ::testing::WithParamInterface<const char *> {
protected:
    void clickTarget() {
        if (QString(GetParam()) == "background") {
            clickBackground();
        } else {
            click(GetParam());
        }
    }
};

// The pass checks the box while BrightMode stays false, which shows that the box's own handler did
// not run. Colours, output texts and locks are compared as well, because the handler could have
// changed them.
TEST_P(LayoutPassClickTest, ResetsCommentAndChecksTheBoxWithoutItsHandler) {
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    click("DarkBTN");
    clickCheckBox(); // by hand: linear White Tune
    click("DarkBTN");
    // Without an unchecked box and a false BrightMode to begin with, the expectations after the
    // click would prove nothing.
    ASSERT_FALSE(checkBox()->isChecked());
    ASSERT_FALSE(state().BrightMode);
    typeInto("CommentTXT", "my own words");
    // Taken just before the click, so that the comparison covers the layout pass alone.
    const QStringList output = outputTexts();

    clickTarget();

    EXPECT_EQ(text("CommentTXT"), QString(expected::DefaultComment));
    EXPECT_TRUE(checkBox()->isChecked());
    EXPECT_FALSE(state().BrightMode);
    EXPECT_EQ(slider("BrightSLD")->value(), 1000);
    EXPECT_EQ(outputTexts(), output);
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(255, 128, 0));
    EXPECT_EQ(swatch("OutCLRPIC")->colour(), QColor(255, 128, 0));
    EXPECT_EQ(control("BrightLogCHK")->geometry(), pixelRect(4728, 7004, 1576, 412));
    EXPECT_FALSE(state().SLDLock);
    EXPECT_FALSE(state().CHKLock);
}

TEST_P(LayoutPassClickTest, LaysTheControlsOutForTheNewSize) {
    // Multiples of 15 twips, whole pixels at the offscreen platform's 96 dpi.
    setOuterSizeTwips(QSizeF(8610, 10500));
    // The size must be reached exactly, 574 by 700 pixels at 15 twips each; a rounded size could
    // give other units than those expected below.
    ASSERT_EQ(window().outerSizeTwips(), QSizeF(8610, 10500));
    EXPECT_EQ(control("BrightSLD")->geometry(), pixelRect(0, 6180, 6304, 824))
        << "a resize by itself moves nothing";
    clickTarget();
    EXPECT_EQ(state().UnitWidth, 2100);
    EXPECT_EQ(state().UnitHeight, 500);
    // Row 15 gives 15 * 500 = 7500, four columns give 4 * 2100 = 8400 and two rows give 2 * 500 =
    // 1000.
    EXPECT_EQ(control("BrightSLD")->geometry(), pixelRect(0, 7500, 8400, 1000));
    EXPECT_EQ(control("WriteFileBTN")->geometry(), pixelRect(0, 9000, 6300, 500));
}

INSTANTIATE_TEST_SUITE_P(Places, LayoutPassClickTest,
                         ::testing::Values("background", "InCLRPIC", "OutCLRPIC"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             // The value becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores.
                             return std::string(info.param);
                         });

// Presses delivered by the platform, which hands each to whatever lies under it.
class PlatformClickTest : public WindowTest {
protected:
    // The base SetUp comes first, as the clicks and typing need its window. The unchecked box and
    // the typed comment are then both things a layout pass would undo.
    void SetUp() override {
        WindowTest::SetUp();
        clickCheckBox(); // by hand: linear White Tune
        // A fatal failure in SetUp keeps GoogleTest from running the test body.
        ASSERT_FALSE(checkBox()->isChecked());
        typeInto("CommentTXT", "my own words");
    }

    // Needs both effects of the pass. It is also false when only one has happened, so tests that
    // expect no layout check the comment by itself.
    bool laidOut() const {
        return text("CommentTXT") == expected::DefaultComment && checkBox()->isChecked();
    }
};

// A slider's or the check box's rectangle beyond its groove, thumb and text is still the
// control: the control does with the click what it does, and the window lays nothing out.
class InactiveSpotClickTest : public PlatformClickTest,
                              public ::testing::WithParamInterface<const char *> {};

TEST_P(InactiveSpotClickTest, BelongsToTheControlAndLaysNothingOut) {
    QWidget *target = control(GetParam());
    const std::optional<QPoint> spot = InactiveSpot(target);
    ASSERT_TRUE(spot) << "no inactive spot in " << GetParam();
    // The platform hands the click to the topmost widget at that point, so the test means
    // something only if that widget is the target itself.
    ASSERT_EQ(window().childAt(target->mapTo(&window(), *spot)), target);
    // Reads the sliders afresh at each call, once before the click and once after it, to show that
    // the spot moves no thumb.
    const auto positions = [this] {
        std::vector<int> values;
        for (const char *name : NamesOf(ControlKind::Slider)) {
            values.push_back(slider(name)->value());
        }
        return values;
    };
    const std::vector<int> before = positions();
    const QStringList output = outputTexts();

    RealClick(target, *spot);

    EXPECT_EQ(text("CommentTXT"), QString("my own words"));
    EXPECT_FALSE(checkBox()->isChecked());
    EXPECT_EQ(positions(), before);
    EXPECT_EQ(outputTexts(), output);
}

INSTANTIATE_TEST_SUITE_P(Controls, InactiveSpotClickTest,
                         ::testing::Values("InRedSLD", "InGreenSLD", "InBlueSLD", "BrightSLD",
                                           "BrightLogCHK"));

// The background and the swatches, where a click lays the window out.
class LayingOutClickTest : public PlatformClickTest,
                           public ::testing::WithParamInterface<const char *> {};

TEST_P(LayingOutClickTest, LaysTheWindowOut) {
    if (QString(GetParam()) == "background") {
        // The point has to be looked up, as the window's centre may be covered by a control; the
        // swatches can simply be clicked in their middle.
        const std::optional<QPoint> free = BackgroundPoint(window());
        ASSERT_TRUE(free);
        RealClick(&window(), *free);
    } else {
        RealClick(control(GetParam()), control(GetParam())->rect().center());
    }
    EXPECT_TRUE(laidOut());
}

INSTANTIATE_TEST_SUITE_P(Places, LayingOutClickTest,
                         ::testing::Values("background", "InCLRPIC", "OutCLRPIC"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param);
                         });

// A press that begins on a control and ends on the background is no background click.
TEST_F(PlatformClickTest, PressBegunOnAControlAndReleasedOnTheBackgroundLaysNothingOut) {
    QCheckBox *box = checkBox();
    const std::optional<QPoint> spot = InactiveSpot(box);
    const std::optional<QPoint> free = BackgroundPoint(window());
    ASSERT_TRUE(spot && free);
    // Both events go to the native window, not to a widget, so that Qt does the routing. The box
    // takes the press and keeps the mouse until the release, which therefore goes to the box
    // although it happens over the background.
    QWindow *platform = window().windowHandle();
    QTest::mousePress(platform, Qt::LeftButton, Qt::NoModifier, box->mapTo(&window(), *spot));
    QTest::mouseRelease(platform, Qt::LeftButton, Qt::NoModifier, *free);
    EXPECT_FALSE(laidOut());
    EXPECT_EQ(text("CommentTXT"), QString("my own words"));
}

// Three columns of 14049 make 42147, more than a signed 16-bit number holds; cut to 16 bits it
// would turn into -23389. Only the width grows, so the row unit stays at 412.
TEST_F(LayoutTest, WidthBeyondSixteenBitsStillLaysOut) {
    setOuterSizeTwips(QSizeF(57600, 8660));
    ASSERT_EQ(window().outerSizeTwips().width(), 57600);
    clickBackground();
    EXPECT_EQ(state().UnitWidth, 14049);
    EXPECT_EQ(state().UnitHeight, UH);
    for (const GridCell &cell : Grid) {
        SCOPED_TRACE(cell.name);
        const QRect placed = control(cell.name)->geometry();
        EXPECT_EQ(placed, pixelRect(cell.column * 14049, cell.row * UH, cell.columns * 14049,
                                    cell.rows * UH));
        // A left edge or width that had wrapped round would be negative here.
        EXPECT_GE(placed.left(), 0);
        EXPECT_GT(placed.width(), 0);
        // QRect::right() is left + width - 1, the last pixel column inside the control.
        EXPECT_LE(placed.right(), window().width());
    }
}

} // namespace
} // namespace tinctara::test
