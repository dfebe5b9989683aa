#include "model/ContrastTuning.h"
#include "RgbPrinting.h"
#include "TestSupport.h"
#include "model/Contrast.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tinctara {
namespace {

using ::testing::PrintToString;

// The three ways the window tunes: Black Tune, and White Tune with the check box off or on.
struct TuningMode {
    const char *name;
    bool brightMode;
    bool logistic;
};
const TuningMode BlackTune{"Black Tune", false, false};
const TuningMode LinearWhiteTune{"linear White Tune", true, false};
const TuningMode LogisticWhiteTune{"logistic White Tune", true, true};

ColorState InputState(Rgb input, const TuningMode &mode) {
    ColorState state;
    test::SetInputComponents(state, static_cast<int16_t>(input.red),
                             static_cast<int16_t>(input.green), static_cast<int16_t>(input.blue));
    state.BrightMode = mode.brightMode;
    return state;
}

ContrastTuning Tuned(Rgb input, const TuningMode &mode, int current, double target,
                     TuningEyes eyes = TuningEyes::Normal) {
    return TuneForContrast(InputState(input, mode), {current, BrightSLDMaximum, mode.logistic},
                           target, eyes);
}

// Every position's output by the tuning formula, the nearest that reaches the target, the lower
// of two equally near.
std::optional<int> ScannedPosition(Rgb input, const TuningMode &mode, int current, double target) {
    std::optional<int> nearest;
    for (int position = BrightSLDMinimum; position <= BrightSLDMaximum; ++position) {
        ColorState state = InputState(input, mode);
        BrightCalcAndTransRate(state, {position, BrightSLDMaximum, mode.logistic});
        const bool reaches = ReachesRatio(ContrastRatio(input, OutputRgb(state)), target);
        if (reaches && (!nearest || std::abs(position - current) < std::abs(*nearest - current))) {
            nearest = position;
        }
    }
    return nearest;
}

TEST(TuneForContrast, TakesThePositionAScanOfEveryPositionFinds) {
    const Rgb inputs[] = {{255, 255, 255}, {0, 0, 0},      {255, 128, 0},   {128, 128, 128},
                          {255, 0, 0},     {0, 0, 255},    {200, 30, 160},  {18, 52, 86},
                          {119, 119, 119}, {150, 100, 50}, {240, 240, 200}, {60, 120, 60}};
    for (const Rgb input : inputs) {
        for (const TuningMode &mode : {BlackTune, LinearWhiteTune, LogisticWhiteTune}) {
            for (const double target : {BodyTextRatio, LargeTextRatio, EnhancedRatio}) {
                for (const int current : {0, 1, 369, 427, 500, 999, 1000}) {
                    SCOPED_TRACE(PrintToString(input) + ", " + mode.name + ", target " +
                                 PrintToString(target) + ", from " + std::to_string(current));
                    EXPECT_EQ(Tuned(input, mode, current, target).position,
                              ScannedPosition(input, mode, current, target));
                }
            }
        }
    }
}

TEST(TuneForContrast, ReachingPositions) {
    const struct {
        Rgb input;
        const TuningMode &mode;
        int current;
        double target;
        int position;
    } cases[] = {
        // Orange from where Black Tune puts the slider.
        {{255, 128, 0}, BlackTune, 1000, BodyTextRatio, 362},
        {{255, 128, 0}, BlackTune, 1000, LargeTextRatio, 519},
        {{255, 128, 0}, BlackTune, 1000, EnhancedRatio, 158},
        {{255, 255, 255}, BlackTune, 1000, BodyTextRatio, 464},
        // Already reaching: the slider stays.
        {{255, 128, 0}, BlackTune, 100, BodyTextRatio, 100},
        {{0, 0, 0}, LinearWhiteTune, 369, LargeTextRatio, 369},
        {{0, 0, 0}, LinearWhiteTune, 369, BodyTextRatio, 457},
        {{0, 0, 255}, LinearWhiteTune, 369, EnhancedRatio, 900},
        {{0, 0, 0}, LogisticWhiteTune, 369, BodyTextRatio, 1000},
        {{128, 128, 128}, LogisticWhiteTune, 369, BodyTextRatio, 31},
        // Below the logistic neutral position, where White Tune's button never goes; 845 above
        // it reaches too, but farther away.
        {{200, 30, 160}, LogisticWhiteTune, 369, LargeTextRatio, 9},
        // 418 either side of 427: the lower; one step up, the upper is nearer.
        {{200, 30, 160}, LogisticWhiteTune, 427, LargeTextRatio, 9},
        {{200, 30, 160}, LogisticWhiteTune, 428, LargeTextRatio, 845},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(PrintToString(c.input) + ", " + c.mode.name + ", from " +
                     std::to_string(c.current));
        EXPECT_EQ(Tuned(c.input, c.mode, c.current, c.target).position, c.position);
    }
}

TEST(TuneForContrast, OutOfReachGivesTheBestRatioAndWhetherTheOtherModeReaches) {
    const struct {
        Rgb input;
        const TuningMode &mode;
        double target;
        int bestHundredths;
        bool otherModeReaches;
    } cases[] = {
        // White Tune brightens orange at most to white: 2.518.
        {{255, 128, 0}, LinearWhiteTune, BodyTextRatio, 251, true},
        {{255, 128, 0}, LogisticWhiteTune, EnhancedRatio, 251, true},
        {{255, 255, 255}, LinearWhiteTune, LargeTextRatio, 100, true},
        {{0, 0, 0}, BlackTune, BodyTextRatio, 100, true},
        // Blue darkened to black: 2.444; brightened by White Tune to white, 8.59.
        {{0, 0, 255}, BlackTune, EnhancedRatio, 244, true},
        // Mid grey reaches 5.317 against black and 3.949 against white: 7 in neither mode.
        {{128, 128, 128}, BlackTune, EnhancedRatio, 531, false},
        {{128, 128, 128}, LinearWhiteTune, EnhancedRatio, 394, false},
        {{128, 128, 128}, LinearWhiteTune, BodyTextRatio, 394, true},
        {{128, 128, 128}, LogisticWhiteTune, EnhancedRatio, 531, false},
        // The logistic curve keeps a full component full: red stays red down to 0, so its best
        // is white, 3.998, where Black Tune reaches 5.252.
        {{255, 0, 0}, LogisticWhiteTune, BodyTextRatio, 399, true},
        {{255, 0, 0}, LogisticWhiteTune, EnhancedRatio, 399, false},
        {{200, 30, 160}, BlackTune, BodyTextRatio, 414, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(PrintToString(c.input) + ", " + c.mode.name + ", target " +
                     PrintToString(c.target));
        for (const int current : {0, 369, 1000}) {
            const ContrastTuning tuning = Tuned(c.input, c.mode, current, c.target);
            EXPECT_EQ(tuning.position, std::nullopt);
            EXPECT_EQ(ContrastHundredths(tuning.bestRatio), c.bestHundredths);
            EXPECT_EQ(tuning.otherModeReaches, c.otherModeReaches);
        }
    }
}

// Worked out apart from this code, from the published simulations and the tuning formula.
TEST(TuneForEveryVision, MovesUntilEveryVisionReachesTheTarget) {
    const struct {
        Rgb input;
        const TuningMode &mode;
        int current;
        double target;
        int forNormalVision, forEveryVision;
    } cases[] = {
        // Orange darkened: at 362 normal vision sees 4.51, protanopia 3.96.
        {{255, 128, 0}, BlackTune, 1000, BodyTextRatio, 362, 292},
        {{255, 128, 0}, BlackTune, 1000, LargeTextRatio, 519, 480},
        // Red darkened: at 456 normal vision sees 3.01, protanopia 2.23.
        {{255, 0, 0}, BlackTune, 1000, LargeTextRatio, 456, 76},
        // Green darkened: at 265 normal vision sees 4.52, deuteranopia 4.30.
        {{0, 160, 0}, BlackTune, 1000, BodyTextRatio, 265, 240},
        {{0, 0, 255}, LinearWhiteTune, 369, BodyTextRatio, 708, 853},
        {{60, 120, 60}, LogisticWhiteTune, 369, BodyTextRatio, 921, 951},
        // Nearest for normal vision below the neutral position, for every vision far above it.
        {{200, 30, 160}, LogisticWhiteTune, 369, LargeTextRatio, 9, 882},
        // Greys look alike to every eye: the same position.
        {{128, 128, 128}, LogisticWhiteTune, 369, BodyTextRatio, 31, 31},
        {{255, 255, 255}, BlackTune, 1000, BodyTextRatio, 464, 464},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(PrintToString(c.input) + ", " + c.mode.name + ", from " +
                     std::to_string(c.current) + ", target " + PrintToString(c.target));
        EXPECT_EQ(Tuned(c.input, c.mode, c.current, c.target).position, c.forNormalVision);
        EXPECT_EQ(Tuned(c.input, c.mode, c.current, c.target, TuningEyes::Every).position,
                  c.forEveryVision);
    }
}

TEST(TuneForEveryVision, OutOfReachNamesTheVisionThatFailsAndItsBestRatio) {
    const struct {
        Rgb input;
        const TuningMode &mode;
        double target;
        Vision failing;
        int bestHundredths;
        bool otherModeReaches;
    } cases[] = {
        // Within reach for normal vision at 217.
        {{255, 0, 0}, BlackTune, BodyTextRatio, Vision::Protanopia, 303, false},
        // Within reach for normal vision at 923.
        {{200, 30, 160}, LinearWhiteTune, BodyTextRatio, Vision::Deuteranopia, 438, false},
        {{255, 128, 0}, BlackTune, EnhancedRatio, Vision::Protanopia, 658, false},
        {{0, 0, 255}, LinearWhiteTune, EnhancedRatio, Vision::Protanomaly, 608, false},
        {{255, 128, 0}, LogisticWhiteTune, LargeTextRatio, Vision::Deuteranopia, 226, true},
        // Out of reach for normal vision too.
        {{128, 128, 128}, BlackTune, EnhancedRatio, Vision::Normal, 531, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(PrintToString(c.input) + ", " + c.mode.name + ", target " +
                     PrintToString(c.target));
        for (const int current : {0, 369, 1000}) {
            const ContrastTuning tuning =
                Tuned(c.input, c.mode, current, c.target, TuningEyes::Every);
            EXPECT_EQ(tuning.position, std::nullopt);
            EXPECT_EQ(tuning.failingVision, c.failing);
            EXPECT_EQ(ContrastHundredths(tuning.bestRatio), c.bestHundredths);
            EXPECT_EQ(tuning.otherModeReaches, c.otherModeReaches);
        }
    }
}

} // namespace
} // namespace tinctara
