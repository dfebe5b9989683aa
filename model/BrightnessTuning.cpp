#include "BrightnessTuning.h"

#include "DecimalConversion.h"
#include "HexText.h"

#include <algorithm>
#include <cmath>

namespace tinctara {

int LogisticNeutralPosition(int M) {
    return static_cast<int>(std::floor(M / 2.71 + 0.5));
}

double BrightorDark(const ColorState &state, int16_t IntNum, const BrightReading &reading) {
    const double V = reading.V;
    const double M = reading.M;
    const double v = IntNum;
    double t;
    if (!state.BrightMode) {
        t = v * (V / M);
    } else if (reading.LogisticChecked) {
        // At V = 0 the exponent is +infinity and pow gives the curve's limit exactly:
        // 0 below 255, 1 (so 255) at 255.
        const double x = -std::log(V / M);
        t = std::pow(v / 255, x) * 255;
    } else {
        t = v + (V * (255 - IntNum)) / M;
    }
    const double rounded = std::floor(t + 0.5);
    // Keeps a component in range (and NaN out) whatever the slider readings are.
    return rounded >= 0 ? std::min(rounded, 255.0) : 0.0;
}

void BrightCalcAndTransRate(ColorState &state, const BrightReading &reading) {
    state.OutBlue = static_cast<int16_t>(BrightorDark(state, state.InBlue, reading));
    state.OutGreen = static_cast<int16_t>(BrightorDark(state, state.InGreen, reading));
    state.OutRed = static_cast<int16_t>(BrightorDark(state, state.InRed, reading));
    state.Out1677 = Compose1677(state.OutRed, state.OutGreen, state.OutBlue);
    state.OutFFstr = ComponentsToFF(state.OutRed, state.OutGreen, state.OutBlue);
}

} // namespace tinctara
