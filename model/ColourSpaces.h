#pragma once

// The colour spaces of CSS Color 4 beside sRGB, converted with the matrices its sample code
// gives: XYZ (D65), Lab and LCh (D50, Bradford-adapted from D65), Oklab and OkLCh. Hues are in
// degrees, 0 up to 360; lightness is 0..100 in Lab and 0..1 in Oklab.

#include "Rgb.h"

#include <array>

namespace tinctara {

using Triple = std::array<double, 3>;

enum class ColourSpace { XyzD65, Lab, Lch, Oklab, Oklch };

// The 8-bit colour's coordinates in the space.
Triple CoordinatesOf(ColourSpace space, Rgb colour);

// The gamma-encoded sRGB components, 0..1 inside the gamut, of a colour in the space.
Triple SrgbOf(ColourSpace space, const Triple &coordinates);

// The nearest 8-bit colour, each component rounded half up; empty where a component falls
// outside the 8-bit range.
struct MaybeRgb {
    bool inGamut = false;
    Rgb colour;
};
MaybeRgb RoundedRgb(const Triple &srgb);

// CSS Color 4's gamut mapping of a colour outside sRGB: the chroma in OkLCh is lowered, by
// binary search, until clipping the colour moves it by less than a just noticeable difference.
Rgb MappedIntoSrgb(ColourSpace space, const Triple &coordinates);

// Oklab coordinates of the colour, for distances between colours.
Triple OklabOf(Rgb colour);

} // namespace tinctara
