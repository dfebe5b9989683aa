#pragma once

#include "Rgb.h"

namespace tinctara {

// Hue in degrees, saturation and lightness in percent, as whole numbers: what CSS's hsl() shows.
struct WholeHsl {
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
};

// The colour's HSL, each part rounded half up to a whole number; a hue of 360 becomes 0, and
// a grey has hue and saturation 0.
WholeHsl HslOf(Rgb colour);

// The 8-bit colour nearest to the HSL, each component rounded half up: hue 0..360,
// saturation and lightness 0..100.
Rgb RgbOf(WholeHsl hsl);

} // namespace tinctara
