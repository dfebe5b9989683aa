#pragma once

#include "Rgb.h"

#include <array>

namespace tinctara {

// Hue in degrees, saturation and lightness in percent, as whole numbers: what CSS's hsl() shows.
struct WholeHsl {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
};

// The colour's hue in whole degrees, rounded half up, 0..359; 0 for a grey. HSL, HSV and HWB
// share it.
int WholeHueOf(Rgb colour);

// The colour's HSL, each part rounded half up to a whole number; a hue of 360 becomes 0, and
// a grey has hue and saturation 0.
WholeHsl HslOf(Rgb colour);

// The 8-bit colour nearest to the HSL, each component rounded half up: hue 0..360,
// saturation and lightness 0..100.
Rgb RgbOfHsl(WholeHsl hsl);

// The colour's HSV (also called HSB) in whole numbers, rounded half up as HSL is: what hsv()
// shows. A grey has hue and saturation 0; black has value 0.
struct WholeHsv {
    int hue = 0;
    int saturation = 0;
    int value = 0;
};
WholeHsv HsvOf(Rgb colour);

// The colour's HWB in whole numbers: hue, whiteness and blackness in percent.
struct WholeHwb {
    int hue = 0;
    int whiteness = 0;
    int blackness = 0;
};
WholeHwb HwbOf(Rgb colour);

// The plain device formula's cyan, magenta, yellow and black in whole percent; black gives
// (0, 0, 0, 100).
std::array<int, 4> CmykOf(Rgb colour);

// The 8-bit colour nearest to a hue in degrees (any, taken modulo 360) and whiteness and
// blackness as fractions 0..1, as CSS's hwb() converts them: where the two add up to 1 or more
// they make a grey.
Rgb RgbOfHwb(double hue, double whiteness, double blackness);

// The 8-bit colour of cyan, magenta, yellow and black as fractions 0..1.
Rgb RgbOfCmyk(const std::array<double, 4> &cmyk);

} // namespace tinctara
