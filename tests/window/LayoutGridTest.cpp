#include "window/LayoutGrid.h"
#include "ExpectedTexts.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace tinctara {
namespace {

TEST(LayoutGrid, UnitsFollowTheOuterSize) {
    const struct {
        double width, height;
        int32_t unitWidth, unitHeight;
    } cases[] = {
        {6460, 8660, 1576, 412},
        {3230, 4330, 788, 206},
        // A maximised window on a 4K screen: beyond what 16 bits could hold in 4 columns.
        {57600, 32400, 14049, 1543},
    };
    for (const auto &c : cases) {
        const GridUnits units = UnitsForOuterSize(c.width, c.height);
        EXPECT_EQ(units.UnitWidth, c.unitWidth) << c.width;
        EXPECT_EQ(units.UnitHeight, c.unitHeight) << c.height;
    }
}

TEST(LayoutGrid, WideWindowsKeepWholeColumnsInThirtyTwoBits) {
    const auto placed = PlaceControls({"InCLRPIC", "BrightSLD"}, {14049, 1543});
    EXPECT_EQ(placed.at("InCLRPIC").width, 4 * 14049);
    EXPECT_EQ(placed.at("InCLRPIC").top, 6 * 1543);
    EXPECT_EQ(placed.at("BrightSLD").top, 15 * 1543);
}

// Controls are placed by their names, so a renamed control really goes elsewhere.
TEST(LayoutGrid, PlacementFollowsTheNames) {
    const GridUnits units{1000, 100};
    const auto placed = PlaceControls(
        {"InRedBox", "OutBlueTXT", "BTN_255to1677", "CommentTXT", "ExtraPIC", "InBlueSLD"}, units);

    const ControlPlacement &renamed = placed.at("InRedBox");
    EXPECT_EQ(renamed.top, 0);
    EXPECT_EQ(renamed.width, 1000);
    EXPECT_FALSE(renamed.textBoxFace);

    const ControlPlacement &outBlue = placed.at("OutBlueTXT");
    EXPECT_EQ(outBlue.left, 2000);
    EXPECT_EQ(outBlue.top, 1200);
    EXPECT_EQ(outBlue.alignment, TextAlignment::Right);
    EXPECT_TRUE(outBlue.textBoxFace);

    // Its top is that of InRedTXT, which is absent here: it keeps the generic top.
    EXPECT_EQ(placed.at("BTN_255to1677").top, 0);
    EXPECT_EQ(placed.at("BTN_255to1677").left, 3000);
    EXPECT_EQ(placed.at("BTN_255to1677").caption, test::expected::BTN_255to1677Caption);

    const ControlPlacement &comment = placed.at("CommentTXT");
    EXPECT_EQ(comment.alignment, TextAlignment::Centred);
    EXPECT_EQ(comment.top, 1700);
    EXPECT_EQ(comment.width, 3000);

    EXPECT_EQ(placed.at("ExtraPIC").width, 4000);
    EXPECT_EQ(placed.at("ExtraPIC").height, 300);
    // "Blue" moves only text boxes.
    EXPECT_EQ(placed.at("InBlueSLD").left, 0);
    EXPECT_EQ(placed.at("InBlueSLD").top, 200);
}

// Beside its own name, a placement may name the control it shares a top or a left with; a name
// that is no control's would be passed over without a word.
using PlacementNamesTest = test::WindowTest;

TEST_F(PlacementNamesTest, EveryNameThePlacementsUseIsAControlOfTheWindow) {
    const std::vector<std::string_view> names = NamesPlacedByName();
    ASSERT_FALSE(names.empty());
    for (std::string_view name : names) {
        EXPECT_NE(
            window().findChild<QWidget *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly),
            nullptr)
            << name;
    }
}

TEST(LayoutGrid, ShownPointSizeRoundsHalfUpAndNeverGoesBelowTwo) {
    const struct {
        double unrounded;
        int shown;
    } cases[] = {{16, 16}, {8, 8}, {4.5, 5}, {4.49, 4}, {1.85, 2}, {1.15, 2}, {0.0, 2}};
    for (const auto &c : cases) {
        EXPECT_EQ(ShownPointSize(c.unrounded), c.shown) << c.unrounded;
    }
}

} // namespace
} // namespace tinctara
