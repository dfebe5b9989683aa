#pragma once

#include <initializer_list>

namespace tinctara {

// An 8-bit sRGB colour, kept free of the toolkit so that the arithmetic can be checked alone.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

// The contrast an edge needs against what lies on either side of it to be seen.
inline constexpr double VisibleEdgeContrast = 1.5;

// Relative luminance, 0 for black to 1 for white, by the WCAG formula.
double RelativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black against white.
double ContrastRatio(Rgb one, Rgb other);
bool StandsOut(Rgb colour, Rgb against);

// The colour nearest to inside, on the way from inside towards towards, that stands out against
// both inside and outside; where none does, the one that comes closest.
Rgb EdgeColour(Rgb inside, Rgb outside, Rgb towards);

// The first candidate that stands out against the colour, or else the one that contrasts most.
Rgb FirstStandingOut(std::initializer_list<Rgb> candidates, Rgb against);

} // namespace tinctara
