#pragma once

#include <array>

namespace tinctara {

// The sRGB transfer functions between gamma-encoded components and linear light, both 0..1
// inside the gamut and extended to negative values by reflection as CSS does.
double SrgbLinear(double encoded);
double SrgbEncoded(double linear);

// The linear light of each of the 256 component values, made at the first use.
const std::array<double, 256> &LinearComponents();

} // namespace tinctara
