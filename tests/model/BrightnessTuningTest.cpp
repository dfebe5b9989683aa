/*
 * Tests the brightness slider's arithmetic, from one component up to a whole ColorState.
 * BrightorDark turns a component and a slider reading into a tuned value by one of three formulas,
 * picked by BrightMode in the state and the logistic flag in the reading. The helpers fold these
 * two flags into one Mode, so the tests can walk formulas, components and positions in plain
 * loops. The later tests run BrightCalcAndTransRate, which tunes the three input components and
 * writes the output components, number and hex text, and compare it with fixed rows or with
 * BrightorDark itself.
 */
#include "model/BrightnessTuning.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tinctara {
namespace {

enum class Mode { Black, LinearWhite, LogisticWhite };

const char *Name(Mode mode) {
    switch (mode) {
    case Mode::Black:
        return "Black Tune";
    case Mode::LinearWhite:
        return "linear White Tune";
    case Mode::LogisticWhite:
        return "logistic White Tune";
    }
    return "";
}

ColorState StateFor(Mode mode) {
    ColorState s;
    s.BrightMode = mode != Mode::Black;
    return s;
}

// The reading's last field asks for the logistic curve. Components stay within 0 to 255 here, so
// the cast to int16_t loses nothing.
double Tune(Mode mode, int component, int V) {
    return BrightorDark(StateFor(mode), static_cast<int16_t>(component),
                        BrightReading{V, BrightSLDMaximum, mode == Mode::LogisticWhite});
}

// 2.71 rather than e: M / e would round to 368.
TEST(BrightSlider, LogisticNeutralPositionIs369) {
    // 1000 / 2.71 is about 369.004, while 1000 / e is about 367.88.
    EXPECT_EQ(LogisticNeutralPosition(1000), 369);
}

// Every formula, every component, every slider position: a whole number 0..255,
// non-decreasing as the slider moves right.
TEST(BrightorDark, WholeInRangeAndNonDecreasingOverTheWholeGrid) {
    for (const Mode mode : {Mode::Black, Mode::LinearWhite, Mode::LogisticWhite}) {
        int failures = 0;
        // The limit of 10 is looked at between components, so a failing component is still
        // reported over its whole slider before the loop stops.
        for (int component = 0; component <= 255 && failures < 10; ++component) {
            double previous = 0;
            for (int V = BrightSLDMinimum; V <= BrightSLDMaximum; ++V) {
                const double t = Tune(mode, component, V);
                // Infinity equals its own floor, so isfinite has to rule it out.
                const bool whole = std::isfinite(t) && std::floor(t) == t;
                if (!whole || t < 0 || t > 255 || (V > 0 && t < previous)) {
                    ADD_FAILURE() << Name(mode) << ", component " << component << ", V " << V
                                  << ": " << t << " after " << previous;
                    ++failures;
                }
                previous = t;
            }
        }
    }
}

TEST(BrightorDark, LogisticAtZeroIsTheLimitOfTheCurve) {
    for (int component = 0; component <= 255; ++component) {
        // The step down to 0 can be large: 254 is still 248 at V 1, as the worked table below
        // shows, and has to be 0 here.
        EXPECT_EQ(Tune(Mode::LogisticWhite, component, 0), component == 255 ? 255 : 0) << component;
    }
}

TEST(BrightorDark, LogisticIsNeutralFrom366To369) {
    for (int V = 366; V <= 369; ++V) {
        for (int component = 0; component <= 255; ++component) {
            EXPECT_EQ(Tune(Mode::LogisticWhite, component, V), component) << "V " << V;
        }
    }
}

TEST(BrightorDark, LogisticJustOutsideTheNeutralBandMovesByOne) {
    const struct {
        int V;
        int shift;
    } sides[] = {{365, -1}, {370, +1}};
    for (const auto &side : sides) {
        int moved = 0;
        for (int component = 0; component <= 255; ++component) {
            const double t = Tune(Mode::LogisticWhite, component, side.V);
            EXPECT_TRUE(t == component || t == component + side.shift)
                << "V " << side.V << ", component " << component << " -> " << t;
            moved += t != component;
        }
        // The check in the loop also passes when nothing moves, so this one proves that the
        // neutral band really ends at 366 and 369.
        EXPECT_GT(moved, 0) << "V " << side.V;
    }
}

TEST(BrightorDark, EndsOfTheSlider) {
    for (int component = 0; component <= 255; ++component) {
        EXPECT_EQ(Tune(Mode::Black, component, 0), 0);
        EXPECT_EQ(Tune(Mode::Black, component, 1000), component);
        EXPECT_EQ(Tune(Mode::LinearWhite, component, 0), component);
        EXPECT_EQ(Tune(Mode::LinearWhite, component, 1000), 255);
        EXPECT_EQ(Tune(Mode::LogisticWhite, component, 1000), 255);
    }
    for (int V = 1; V <= 999; ++V) {
        // Between the ends 0 and 255 are fixed points of the logistic curve. Component 0 therefore
        // jumps from 0 at V 999 to 255 at V 1000.
        EXPECT_EQ(Tune(Mode::LogisticWhite, 0, V), 0) << V;
        EXPECT_EQ(Tune(Mode::LogisticWhite, 255, V), 255) << V;
    }
}

TEST(BrightorDark, LogisticWorkedTable) {
    const int components[] = {0, 1, 64, 128, 200, 254, 255};
    const struct {
        int V;
        int tuned[7];
    } rows[] = {
        {1, {0, 0, 0, 2, 48, 248, 255}},
        {500, {0, 5, 98, 158, 215, 254, 255}},
        {999, {0, 254, 255, 255, 255, 255, 255}},
    };
    for (const auto &row : rows) {
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Tune(Mode::LogisticWhite, components[i], row.V), row.tuned[i])
                << "V " << row.V << ", component " << components[i];
        }
    }
}

// Linear White Tune covers part of the distance to 255: at 500 a component of 128 gains half of
// 127, and 191.5 rounds up to 192.
TEST(BrightorDark, WorkedRoundings) {
    const struct {
        Mode mode;
        int V;
        int component;
        double tuned;
    } cases[] = {
        {Mode::Black, 500, 255, 128}, // 127.5 rounds up
        {Mode::Black, 500, 1, 1},     // 0.5 rounds up
        {Mode::Black, 145, 100, 14},  // 1000 * 0.145 lies just below 14.5
        {Mode::LinearWhite, 500, 0, 128}, {Mode::LinearWhite, 500, 128, 192},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tune(c.mode, c.component, c.V), c.tuned)
            << Name(c.mode) << ", V " << c.V << ", component " << c.component;
    }
}

TEST(BrightorDark, IgnoresTheLogisticBoxInBlackTune) {
    ColorState s;
    s.BrightMode = false;
    for (const int V : {0, 145, 369, 500}) {
        EXPECT_EQ(BrightorDark(s, 200, BrightReading{V, 1000, true}),
                  BrightorDark(s, 200, BrightReading{V, 1000, false}))
            << V;
    }
}

struct RecalcCase {
    Mode mode;
    int V;
    int16_t inRed, inGreen, inBlue;
    int16_t outRed, outGreen, outBlue;
    double out1677;
    const char *outFF;
};

TEST(BrightCalcAndTransRate, FillsTheWholeOutputSideAndNothingElse) {
    // The number keeps red in the low byte: the first row gives 128 + 64 * 256 + 200 * 65536 =
    // 13123712, while its hex text puts red first, as 8040C8.
    const RecalcCase cases[] = {
        {Mode::LogisticWhite, 369, 128, 64, 200, 128, 64, 200, 13123712, "8040C8"},
        {Mode::LogisticWhite, 1000, 0, 0, 0, 255, 255, 255, 16777215, "FFFFFF"},
        {Mode::Black, 0, 255, 128, 7, 0, 0, 0, 0, "000000"},
        {Mode::Black, 500, 255, 1, 100, 128, 1, 50, 3277184, "800132"},
        {Mode::LinearWhite, 500, 0, 128, 255, 128, 192, 255, 16760960, "80C0FF"},
        {Mode::LinearWhite, 0, 10, 11, 12, 10, 11, 12, 789258, "0A0B0C"},
    };
    for (const auto &c : cases) {
        ColorState s = test::MarkedState();
        s.BrightMode = c.mode != Mode::Black;
        test::SetInputComponents(s, c.inRed, c.inGreen, c.inBlue);
        // Copied after the inputs are set and before the call, so a change to a field beyond the
        // five outputs makes the comparison fail.
        ColorState expected = s;
        expected.OutRed = c.outRed;
        expected.OutGreen = c.outGreen;
        expected.OutBlue = c.outBlue;
        expected.Out1677 = c.out1677;
        expected.OutFFstr = c.outFF;
        BrightCalcAndTransRate(s, BrightReading{c.V, 1000, c.mode == Mode::LogisticWhite});
        // In1677 and InFFstr keep their (deliberately mismatched) marks: inputs are only read.
        EXPECT_EQ(test::AllFields(s), test::AllFields(expected)) << Name(c.mode) << ", V " << c.V;
    }
}

TEST(BrightCalcAndTransRate, OutputNotationsAgreeWithTheComponents) {
    const int16_t samples[] = {0, 1, 15, 16, 127, 128, 200, 254, 255};
    ColorState s;
    for (const Mode mode : {Mode::Black, Mode::LinearWhite, Mode::LogisticWhite}) {
        s.BrightMode = mode != Mode::Black;
        for (const int V : {0, 1, 250, 369, 700, 999, 1000}) {
            for (const int16_t red : samples) {
                s.InRed = red;
                // The index comes from the red value, not its position: red 0 picks samples 3 and
                // 7, which are 16 and 254. The 9 is the length of samples and has to follow it.
                s.InGreen = samples[(red + 3) % 9];
                s.InBlue = samples[(red + 7) % 9];
                BrightCalcAndTransRate(s, BrightReading{V, 1000, mode == Mode::LogisticWhite});
                EXPECT_EQ(s.OutRed, Tune(mode, s.InRed, V));
                EXPECT_EQ(s.OutGreen, Tune(mode, s.InGreen, V));
                EXPECT_EQ(s.OutBlue, Tune(mode, s.InBlue, V));
                EXPECT_EQ(s.Out1677, s.OutRed + 256.0 * s.OutGreen + 65536.0 * s.OutBlue);
                // ASSERT ends the test here on a shorter text, on which substr could throw.
                ASSERT_EQ(s.OutFFstr.size(), 6u);
                EXPECT_EQ(std::stoi(s.OutFFstr.substr(0, 2), nullptr, 16), s.OutRed);
                EXPECT_EQ(std::stoi(s.OutFFstr.substr(2, 2), nullptr, 16), s.OutGreen);
                EXPECT_EQ(std::stoi(s.OutFFstr.substr(4, 2), nullptr, 16), s.OutBlue);
                // stoi also takes lower case, so upper case needs its own check.
                EXPECT_EQ(s.OutFFstr.find_first_not_of("0123456789ABCDEF"), std::string::npos);
            }
        }
    }
}

} // namespace
} // namespace tinctara
