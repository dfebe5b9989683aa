#pragma once

#include "Contrast.h"

#include <initializer_list>

namespace tinctara {

// The contrast an edge needs against what lies on either side of it to be seen.
inline constexpr double VisibleEdgeContrast = 1.5;

bool StandsOut(Rgb colour, Rgb against);

// The colour nearest to inside, on the way from inside towards towards, that stands out against
// both inside and outside; where none does, the one that comes closest.
Rgb EdgeColour(Rgb inside, Rgb outside, Rgb towards);

// The first candidate that stands out against the colour, or else the one that contrasts most.
Rgb FirstStandingOut(std::initializer_list<Rgb> candidates, Rgb against);

} // namespace tinctara
