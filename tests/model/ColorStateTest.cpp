#include "model/ColorState.h"
#include "TestSupport.h"
#include "model/BrightnessTuning.h"

#include <gtest/gtest.h>

namespace tinctara {
namespace {

TEST(ColorState, StartsZeroed) {
    const ColorState s;
    EXPECT_EQ(s.InRed, 0);
    EXPECT_EQ(s.In1677, 0);
    EXPECT_TRUE(s.InFFstr.empty());
    EXPECT_EQ(s.OutBlue, 0);
    EXPECT_TRUE(s.OutFFstr.empty());
    EXPECT_EQ(s.ActiveRGBSLD, InputSlider::None);
    EXPECT_FALSE(s.SLDLock);
    EXPECT_FALSE(s.BrightMode);
    EXPECT_FALSE(s.CHKLock);
    EXPECT_EQ(s.LastFormHeight, 0);
}

TEST(ColorState, StartupColoursAreWhiteOnBothSidesInWhiteTune) {
    ColorState s = test::MarkedState();
    SetStartupColours(s);
    EXPECT_EQ(s.InRed, 255);
    EXPECT_EQ(s.InGreen, 255);
    EXPECT_EQ(s.InBlue, 255);
    EXPECT_EQ(s.In1677, 16777215);
    EXPECT_EQ(s.InFFstr, "FFFFFF");
    EXPECT_EQ(s.OutRed, 255);
    EXPECT_EQ(s.OutGreen, 255);
    EXPECT_EQ(s.OutBlue, 255);
    EXPECT_EQ(s.Out1677, 16777215);
    EXPECT_EQ(s.OutFFstr, "FFFFFF");
    EXPECT_TRUE(s.BrightMode);
    EXPECT_FALSE(s.SLDLock);
    EXPECT_FALSE(s.CHKLock);
    // The layout numbers belong to the layout pass.
    EXPECT_EQ(s.UnitWidth, 1234);
    EXPECT_EQ(s.UnitHeight, 567);
}

TEST(ColorState, StartupOutputSurvivesTheSliderSetUpInBothWhiteTunes) {
    // The load step moves the brightness slider to its neutral position while the input is
    // white; either White Tune formula must leave the white output as it is.
    for (const bool logistic : {false, true}) {
        ColorState s;
        SetStartupColours(s);
        BrightCalcAndTransRate(s, BrightReading{LogisticNeutralPosition(BrightSLDMaximum),
                                                BrightSLDMaximum, logistic});
        EXPECT_EQ(s.OutRed, 255) << logistic;
        EXPECT_EQ(s.OutGreen, 255) << logistic;
        EXPECT_EQ(s.OutBlue, 255) << logistic;
        EXPECT_EQ(s.Out1677, 16777215) << logistic;
        EXPECT_EQ(s.OutFFstr, "FFFFFF") << logistic;
    }
}

} // namespace
} // namespace tinctara
