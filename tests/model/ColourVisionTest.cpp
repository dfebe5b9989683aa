/*
 * Checks the simulation of colour vision deficiencies, first against tables of expected colours
 * and then by properties that hold for whole ranges of colours. The tables cover the named visions
 * as well as anomalies of one cone at a chosen severity. The sweeps check that greys stay
 * unchanged, that results stay within 0 to 255 and that severity 0 changes nothing. The last test
 * ties the contrast ratio to the simulated pair of colours.
 */
#include "model/ColourVision.h"
#include "RgbPrinting.h"
#include "TestColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tinctara {
namespace {

using ::testing::PrintToString;

// The deficiencies' rows in the order of Visions after Normal.
constexpr std::array<Vision, 7> Deficiencies{
    Vision::Protanopia, Vision::Protanomaly, Vision::Deuteranopia,  Vision::Deuteranomaly,
    Vision::Tritanopia, Vision::Tritanomaly, Vision::Achromatopsia,
};

// Worked out apart from this code from the methods as published: linear sRGB by IEC 61966-2-1,
// Smith and Pokorny's cones, Viénot's plane through white and blue, Brettel's wings through
// 485 nm and 660 nm with each colour's wing found by solving for its anchor's share, and
// Machado's matrices at 0.6.
TEST(ColourVision, KnownColoursAsEachDeficiencySeesThem) {
    // Each row of seen is matched to Deficiencies by position alone, so reordering that array or
    // adding to it means changing every row here. For red, the first entry is what a protanope
    // sees and the last, {127, 127, 127}, is the grey of achromatopsia.
    const struct {
        Rgb colour;
        std::array<Rgb, 7> seen;
    } cases[] = {
        {{255, 0, 0},
         {{{93, 93, 14},
           {167, 89, 0},
           {147, 147, 0},
           {187, 125, 0},
           {255, 0, 78},
           {255, 0, 4},
           {127, 127, 127}}}},
        {{0, 255, 0},
         {{{242, 242, 0},
           {227, 235, 0},
           {219, 219, 41},
           {214, 225, 49},
           {124, 234, 255},
           {0, 252, 153},
           {220, 220, 220}}}},
        {{0, 0, 255},
         {{{0, 0, 255},
           {0, 75, 255},
           {0, 0, 255},
           {0, 56, 253},
           {0, 96, 135},
           {0, 70, 215},
           {76, 76, 76}}}},
        {{255, 255, 0},
         {{{255, 255, 0},
           {255, 247, 0},
           {255, 255, 0},
           {255, 250, 39},
           {255, 239, 242},
           {255, 248, 153},
           {247, 247, 247}}}},
        {{0, 255, 255},
         {{{242, 242, 255},
           {206, 243, 255},
           {219, 219, 255},
           {188, 230, 255},
           {73, 248, 255},
           {0, 255, 255},
           {229, 229, 229}}}},
        {{255, 0, 255},
         {{{93, 93, 255},
           {132, 115, 255},
           {147, 147, 253},
           {154, 136, 251},
           {238, 99, 120},
           {255, 47, 215},
           {145, 145, 145}}}},
        // Orange.
        {{255, 128, 0},
         {{{149, 149, 11},
           {196, 144, 0},
           {178, 178, 0},
           {210, 163, 0},
           {255, 117, 138},
           {255, 117, 75},
           {163, 163, 163}}}},
        {{18, 52, 86},
         {{{49, 49, 86},
           {32, 53, 87},
           {45, 45, 86},
           {26, 49, 86},
           {0, 56, 69},
           {0, 55, 77},
           {51, 51, 51}}}},
        // A green and a red a deuteranope cannot tell apart: both become RGB(151, 151, 63).
        {{105, 165, 60},
         {{{160, 160, 59},
           {157, 155, 54},
           {151, 151, 63},
           {153, 152, 66},
           {124, 154, 167},
           {103, 163, 108},
           {149, 149, 149}}}},
        {{255, 45, 75},
         {{{102, 102, 77},
           {169, 100, 72},
           {151, 151, 63},
           {188, 131, 68},
           {255, 40, 92},
           {255, 0, 68},
           {133, 133, 133}}}},
        {{200, 30, 160},
         {{{77, 77, 161},
           {117, 86, 161},
           {117, 117, 157},
           {133, 105, 157},
           {193, 65, 86},
           {206, 33, 135},
           {111, 111, 111}}}},
    };
    for (const auto &c : cases) {
        for (size_t i = 0; i < Deficiencies.size(); ++i) {
            EXPECT_EQ(SimulateVision(Deficiencies[i], c.colour), c.seen[i])
                << PrintToString(c.colour) << " under vision " << static_cast<int>(Deficiencies[i]);
        }
        // Normal vision has no column in the table, since its expected result is the colour
        // itself.
        EXPECT_EQ(SimulateVision(Vision::Normal, c.colour), c.colour);
    }
}

// Machado's matrices at severity 1, and the interpolation at 0.35 between those at 0.3 and 0.4.
TEST(ColourVision, AnomalyAtFullSeverityIsMachadosDichromatAndInterpolatesBetweenTenths) {
    // full is the result at severity 1, atSeverity035 the one at 0.35, which lies halfway between
    // two tenths and so depends on both neighbouring matrices.
    const struct {
        Cone cone;
        Rgb colour, full, atSeverity035;
    } cases[] = {
        {Cone::L, {255, 0, 0}, {109, 95, 0}, {201, 78, 0}},
        {Cone::L, {0, 255, 0}, {255, 229, 0}, {191, 241, 0}},
        {Cone::L, {255, 0, 255}, {0, 127, 255}, {184, 98, 255}},
        {Cone::L, {255, 128, 0}, {166, 145, 0}, {217, 141, 0}},
        {Cone::M, {255, 0, 0}, {163, 144, 0}, {209, 105, 0}},
        {Cone::M, {0, 255, 0}, {239, 214, 58}, {184, 235, 40}},
        {Cone::M, {255, 0, 255}, {104, 155, 250}, {191, 115, 253}},
        {Cone::M, {18, 52, 86}, {26, 48, 85}, {24, 50, 86}},
        {Cone::S, {0, 0, 255}, {0, 107, 150}, {0, 53, 233}},
        {Cone::S, {255, 255, 0}, {255, 238, 217}, {255, 251, 119}},
        {Cone::S, {255, 0, 255}, {255, 74, 151}, {242, 67, 235}},
        {Cone::S, {255, 128, 0}, {255, 98, 109}, {249, 130, 63}},
    };
    for (const auto &c : cases) {
        // The checks below carry no message of their own; the trace adds the colour and cone to
        // whichever of them fails.
        SCOPED_TRACE(PrintToString(c.colour) + ", cone " +
                     std::to_string(static_cast<int>(c.cone)));
        EXPECT_EQ(SimulateAnomaly(c.cone, 1, c.colour), c.full);
        EXPECT_EQ(SimulateAnomaly(c.cone, 0.35, c.colour), c.atSeverity035);
        // Beyond the scale, its ends.
        EXPECT_EQ(SimulateAnomaly(c.cone, 2, c.colour), c.full);
        // A negative severity acts as 0, which leaves the colour as it is.
        EXPECT_EQ(SimulateAnomaly(c.cone, -1, c.colour), c.colour);
    }
}

// A grey has equal components, so it survives only if the weights that make up each output channel
// sum to one. The comparison is exact, so rounding that is off by a single step at any of the 256
// levels fails.
TEST(ColourVision, GreysLookTheSameToEveryEye) {
    for (int grey = 0; grey <= 255; ++grey) {
        const Rgb colour{grey, grey, grey};
        for (const Vision vision : Visions) {
            EXPECT_EQ(SimulateVision(vision, colour), colour)
                << PrintToString(colour) << " under vision " << static_cast<int>(vision);
        }
        for (const Cone cone : {Cone::L, Cone::M, Cone::S}) {
            // 0.3 falls on a tenth and 1.0 on the end of the scale, while 0.05 and 0.99 fall
            // between tenths, so interpolated weights have to keep greys too.
            for (const double severity : {0.05, 0.3, 0.99, 1.0}) {
                EXPECT_EQ(SimulateAnomaly(cone, severity, colour), colour);
            }
        }
    }
}

// The sanitizer build runs far slower: there every 251st colour, a stride that walks through
// every component value.
#ifdef TINCTARA_SANITIZE
constexpr int32_t VisionStride = 251;
#else
// A stride of 1 visits all 16,777,216 colours; 251 visits 66,842 of them.
constexpr int32_t VisionStride = 1;
#endif

// Rgb is built from plain int values, so a component can hold -1 or 256, and a result that was not
// limited to a byte would show up here.
bool InRange(Rgb colour) {
    const auto component = [](int c) { return c >= 0 && c <= 255; };
    return component(colour.red) && component(colour.green) && component(colour.blue);
}

// How many of the colours walked fail the check.
template <typename Check> int64_t Failing(Check check) {
    // Failures are counted rather than expected one by one, so a broken simulation gives one
    // number instead of millions of messages.
    int64_t failing = 0;
    for (int32_t value = 0; value <= 0xFFFFFF; value += VisionStride) {
        // Red is taken from the lowest byte: 0x0080FF becomes {255, 128, 0}. The shift binds
        // tighter than the mask, and blue needs no mask because value never exceeds 0xFFFFFF.
        failing += check(Rgb{value & 0xFF, value >> 8 & 0xFF, value >> 16}) ? 0 : 1;
    }
    return failing;
}

// Only the range is checked here, not the colour itself. A colour counts once however many visions
// fail it, as all_of stops at the first failure.
TEST(ColourVision, EveryColourGivesAColourUnderEveryVision) {
    EXPECT_EQ(Failing([](Rgb colour) {
                  return std::ranges::all_of(Deficiencies, [colour](Vision vision) {
                      return InRange(SimulateVision(vision, colour));
                  });
              }),
              0);
}

// The equality is exact, so whatever conversions the simulation makes on the way must bring each
// component back to the same integer.
TEST(ColourVision, EveryColourIsItselfToAnAnomalyOfSeverityZero) {
    EXPECT_EQ(Failing([](Rgb colour) {
                  return SimulateAnomaly(Cone::L, 0, colour) == colour &&
                         SimulateAnomaly(Cone::M, 0, colour) == colour &&
                         SimulateAnomaly(Cone::S, 0, colour) == colour;
              }),
              0);
}

TEST(ColourVision, ContrastAsSeenIsTheContrastOfTheSimulatedPair) {
    // 1.23:1 for normal vision, one colour for a deuteranope.
    EXPECT_NEAR(ContrastRatioAsSeen(Vision::Normal, {105, 165, 60}, {255, 45, 75}), 1.2302, 1e-4);
    // Both colours turn into {151, 151, 63}, and equal luminances divide to exactly 1, so no
    // tolerance is needed.
    EXPECT_EQ(ContrastRatioAsSeen(Vision::Deuteranopia, {105, 165, 60}, {255, 45, 75}), 1);
    // Black and white are greys and stay unchanged, which keeps the largest ratio, (1 + 0.05) / (0
    // + 0.05) = 21.
    EXPECT_EQ(ContrastRatioAsSeen(Vision::Achromatopsia, Black, White), 21);
}

} // namespace
} // namespace tinctara
