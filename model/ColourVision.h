#pragma once

#include "Rgb.h"

#include <array>
#include <cstdint>

namespace tinctara {

// The kinds of colour vision the pair is judged under: normal, the three dichromacies, the three
// anomalous trichromacies at AnomalySeverity, and achromatopsia.
enum class Vision : uint8_t {
    Normal,
    Protanopia,
    Protanomaly,
    Deuteranopia,
    Deuteranomaly,
    Tritanopia,
    Tritanomaly,
    Achromatopsia,
};

// Every vision, in the order they are shown.
inline constexpr std::array<Vision, 8> Visions{
    Vision::Normal,        Vision::Protanopia, Vision::Protanomaly, Vision::Deuteranopia,
    Vision::Deuteranomaly, Vision::Tritanopia, Vision::Tritanomaly, Vision::Achromatopsia,
};

// The cone whose response a deficiency changes: L for protan, M for deutan, S for tritan.
enum class Cone : uint8_t { L, M, S };

// The severity at which the anomalous rows simulate: on Machado's scale from 0 (normal) to 1
// (the dichromat), a middle that reads as neither normal nor dichromat.
inline constexpr double AnomalySeverity = 0.6;

// The colour as a dichromat lacking the cone sees it: Viénot, Brettel and Mollon (1999) for the
// L and M cones, Brettel, Viénot and Mollon (1997) for the S cone, in linear light.
Rgb SimulateDichromacy(Cone missing, Rgb colour);

// The colour as an anomalous trichromat sees it at a severity from 0 (the colour itself) to 1,
// by the matrices Machado, Oliveira and Fernandes (2009) tabulate in tenths, in linear light.
Rgb SimulateAnomaly(Cone shifted, double severity, Rgb colour);

// The grey of the colour's relative luminance.
Rgb SimulateAchromatopsia(Rgb colour);

// The colour as seen under the vision.
Rgb SimulateVision(Vision vision, Rgb colour);

// The WCAG 2 contrast ratio of the two colours as seen under the vision.
double ContrastRatioAsSeen(Vision vision, Rgb one, Rgb other);

} // namespace tinctara
