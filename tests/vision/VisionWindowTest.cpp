/*
 * Hands colour pairs to a VisionWindow and checks what its rows show and tell screen readers about
 * them. OrangeRows holds the expected result for one pair, and the tests match it to rows() by
 * index. The fixture gives each test a new window that is not yet shown, so a test decides whether
 * colours arrive before show(), while the window is up or while it is hidden.
 */
#include "vision/VisionWindow.h"
#include "RgbPrinting.h"
#include "vision/VisionRow.h"

#include <QAccessible>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace tinctara {
namespace {

using ::testing::PrintToString;

// Orange, and the output Black Tune gives it at 362: each vision's view of both, worked out
// apart from this code from the published simulations, and the contrast and levels.
constexpr Rgb Orange{255, 128, 0};
constexpr Rgb DarkenedOrange{92, 46, 0};

struct ExpectedRow {
    const char *name;
    Rgb input, output;
    // Kept as text, so the decimals are checked as shown. They are cut, not rounded: in the first
    // row (0.36698 + 0.05) / (0.04229 + 0.05) is 4.518, expected as 4.51.
    const char *ratio;
    const char *levels;
};
// The order must be that of rows(). A ratio of 4.5 earns AA and large AAA, 3 earns large AA, so
// 4.44 in the Tritanopia row leaves large AA alone.
const std::array<ExpectedRow, 8> OrangeRows{{
    {"Normal vision", Orange, DarkenedOrange, "4.51:1", "AA, large AA, large AAA"},
    {"Protanopia", {149, 149, 11}, {53, 53, 1}, "3.96:1", "large AA"},
    {"Protanomaly", {196, 144, 0}, {71, 51, 0}, "4.21:1", "large AA"},
    {"Deuteranopia", {178, 178, 0}, {63, 63, 0}, "4.81:1", "AA, large AA, large AAA"},
    {"Deuteranomaly", {210, 163, 0}, {76, 58, 0}, "4.69:1", "AA, large AA, large AAA"},
    {"Tritanopia", {255, 117, 138}, {94, 41, 49}, "4.44:1", "large AA"},
    {"Tritanomaly", {255, 117, 75}, {96, 42, 23}, "4.29:1", "large AA"},
    {"Achromatopsia", {163, 163, 163}, {58, 58, 58}, "4.50:1", "AA, large AA, large AAA"},
}};

class VisionWindowTest : public ::testing::Test {
protected:
    void SetUp() override { window_ = std::make_unique<VisionWindow>(); }

    void show() {
        window_->present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    std::unique_ptr<VisionWindow> window_;
};

TEST_F(VisionWindowTest, EachVisionsRowShowsThePairAsItSeesItWithTheRatioAndLevels) {
    window_->setColours(Orange, DarkenedOrange);
    show();
    for (size_t i = 0; i < OrangeRows.size(); ++i) {
        const ExpectedRow &expected = OrangeRows[i];
        const VisionRow &row = *window_->rows()[i];
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(row.accessibleName(), expected.name);
        EXPECT_EQ(row.inputSeen(), expected.input);
        EXPECT_EQ(row.outputSeen(), expected.output);
        EXPECT_EQ(row.ratioText(), expected.ratio);
        EXPECT_EQ(row.levelsText(), expected.levels);
    }
}

TEST_F(VisionWindowTest, ScreenReadersHearEachRowsVisionRatioAndLevels) {
    window_->setColours(Orange, DarkenedOrange);
    show();
    for (size_t i = 0; i < OrangeRows.size(); ++i) {
        const ExpectedRow &expected = OrangeRows[i];
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(window_->rows()[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(QAccessible::Name), expected.name);
        EXPECT_EQ(row->text(QAccessible::Description),
                  QStringLiteral("%1: contrast %2, passes %3")
                      .arg(expected.name, expected.ratio, expected.levels));
        EXPECT_TRUE(window_->rows()[i]->focusPolicy() & Qt::TabFocus);
    }
}

TEST_F(VisionWindowTest, FollowsThePairWhileShownAndCatchesUpWhenShownAgain) {
    window_->setColours(Orange, DarkenedOrange);
    show();
    // No event loop runs between this call and the checks, so a shown window must update its rows
    // at once. Row 1, Protanopia, still sees the orange as 149, 149, 11: (0.2791 + 0.05) / 0.05
    // gives 6.58.
    window_->setColours(Orange, {0, 0, 0});
    EXPECT_EQ(window_->rows()[1]->outputSeen(), (Rgb{0, 0, 0}));
    EXPECT_EQ(window_->rows()[1]->ratioText(), "6.58:1");
    window_->hide();
    // A pair handed over while hidden shows when the window does.
    window_->setColours({255, 255, 255}, {0, 0, 0});
    show();
    for (const VisionRow *row : window_->rows()) {
        EXPECT_EQ(row->ratioText(), "21.00:1");
        EXPECT_EQ(row->levelsText(), "AA, AAA, large AA, large AAA");
    }
    window_->setColours(Orange, Orange);
    EXPECT_EQ(window_->rows()[7]->accessibleDescription(),
              "Achromatopsia: contrast 1.00:1, passes no level");
}

TEST_F(VisionWindowTest, RemembersItsSizeAndPlace) {
    show();
    window_->setGeometry(120, 90, 640, 520);
    // Read back instead of repeating the numbers above, since the window system may place the
    // window otherwise.
    const QRect placed = window_->geometry();
    window_->close();
    // The new window is constructed before the assignment destroys the closed one, so a place
    // written only in the destructor would come too late for a constructor that reads it.
    window_ = std::make_unique<VisionWindow>();
    show();
    EXPECT_EQ(window_->geometry().size(), placed.size());
    EXPECT_EQ(window_->geometry().topLeft(), placed.topLeft());
}

} // namespace
} // namespace tinctara
