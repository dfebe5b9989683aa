#pragma once

#include "ColorState.h"
#include "Rgb.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tinctara {

// An 8-bit sRGB component in linear light, 0..1, as WCAG decodes it: its threshold 0.03928 and
// the sRGB one 0.04045 part the 8-bit values alike, so the sRGB table serves.
double LinearChannel(int channel);
// Relative luminance, 0 for black to 1 for white, by the WCAG formula.
double RelativeLuminance(Rgb colour);
// The contrast of two relative luminances: (lighter + 0.05) / (darker + 0.05).
double LuminanceContrast(double one, double other);
// The WCAG 2 contrast ratio: 1 for equal colours, 21 for black against white.
double ContrastRatio(Rgb one, Rgb other);

// The ratio in whole hundredths, rounded down, so that 4.499 is 449 and never shows as 4.50.
// A ratio within 1e-11 below a whole hundredth counts as reaching it: the arithmetic's own error
// is some ten thousand times smaller, so a ratio that is a whole hundredth in exact arithmetic
// ((0.175 + 0.05) / 0.05 comes out as 4.499999999999999) keeps it, and a difference that small is
// far below what the formula's four-digit constants can tell.
int ContrastHundredths(double ratio);

// The ratio as it is shown, its hundredths rounded down: "4.62:1", "21.00:1".
std::string ContrastRatioText(double ratio);

// The ratios the WCAG 2 levels ask for, which are also the targets of tuning for contrast.
inline constexpr double BodyTextRatio = 4.5;
inline constexpr double LargeTextRatio = 3;
inline constexpr double EnhancedRatio = 7;

// Whether the ratio reaches the target, judged on both in hundredths rounded down: the targets
// are whole hundredths, so this is the standard's comparison of the ratio itself, and what is
// shown never contradicts the verdict.
bool ReachesRatio(double ratio, double target);

enum class ContrastLevel : uint8_t { AA, AAA, LargeAA, LargeAAA };

// The levels the ratio passes, in the order AA, AAA, large-text AA, large-text AAA.
std::vector<ContrastLevel> PassedLevels(double ratio);

} // namespace tinctara
