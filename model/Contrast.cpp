/*
 * Turns two colours into a WCAG 2 contrast ratio and judges it. Components are decoded through a
 * linear-light table, weighted into a luminance for each colour, and the two luminances divided.
 * The shown text and the pass verdicts both start from ContrastHundredths, so they cannot
 * disagree.
 */
#include "Contrast.h"

#include "SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tinctara {
namespace {

double LevelRatio(ContrastLevel level) {
    switch (level) {
    case ContrastLevel::AA:
    case ContrastLevel::LargeAAA:
        return BodyTextRatio;
    case ContrastLevel::AAA:
        return EnhancedRatio;
    case ContrastLevel::LargeAA:
        return LargeTextRatio;
    }
    // Reached by a value outside the enumerators, which is held to the strictest ratio.
    return EnhancedRatio;
}

} // namespace

double LinearChannel(int channel) {
    // The clamp keeps the table index valid: a component of 300 reads the entry for 255.
    return LinearComponents()[static_cast<size_t>(std::clamp(channel, 0, 255))];
}

double RelativeLuminance(Rgb colour) {
    return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
           0.0722 * LinearChannel(colour.blue);
}

double LuminanceContrast(double one, double other) {
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

double ContrastRatio(Rgb one, Rgb other) {
    return LuminanceContrast(RelativeLuminance(one), RelativeLuminance(other));
}

int ContrastHundredths(double ratio) {
    // Snapped in hundredths, where each whole one is exact.
    constexpr double Snap = 1e-9;
    return static_cast<int>(std::floor(ratio * 100 + Snap));
}

std::string ContrastRatioText(double ratio) {
    const int hundredths = ContrastHundredths(ratio);
    // Tenths and hundredths are written as separate digits so that a zero survives: 405 gives 4, 0
    // and 5, hence "4.05:1".
    return std::to_string(hundredths / 100) + '.' + std::to_string(hundredths / 10 % 10) +
           std::to_string(hundredths % 10) + ":1";
}

bool ReachesRatio(double ratio, double target) {
    return ContrastHundredths(ratio) >= ContrastHundredths(target);
}

std::vector<ContrastLevel> PassedLevels(double ratio) {
    std::vector<ContrastLevel> passed;
    for (const ContrastLevel level :
         {ContrastLevel::AA, ContrastLevel::AAA, ContrastLevel::LargeAA, ContrastLevel::LargeAAA}) {
        if (ReachesRatio(ratio, LevelRatio(level))) {
            passed.push_back(level);
        }
    }
    return passed;
}

} // namespace tinctara
