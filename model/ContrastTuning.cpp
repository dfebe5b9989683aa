#include "ContrastTuning.h"

#include "Contrast.h"

#include <algorithm>

namespace tinctara {
namespace {

// Rates each slider position of one mode by the contrast of its output with the input.
class PositionContrast {
public:
    PositionContrast(const ColorState &state, bool brightMode, const BrightReading &reading)
        : scratch_(state), reading_(reading), inputLuminance_(RelativeLuminance(InputRgb(state))) {
        scratch_.BrightMode = brightMode;
    }

    double at(int position) {
        reading_.V = position;
        BrightCalcAndTransRate(scratch_, reading_);
        return LuminanceContrast(inputLuminance_, RelativeLuminance(OutputRgb(scratch_)));
    }

    // Whether any position reaches the target.
    bool reaches(double target) {
        for (int position = BrightSLDMinimum; position <= reading_.M; ++position) {
            if (ReachesRatio(at(position), target)) {
                return true;
            }
        }
        return false;
    }

private:
    ColorState scratch_;
    BrightReading reading_;
    double inputLuminance_;
};

} // namespace

ContrastTuning TuneForContrast(const ColorState &state, const BrightReading &reading,
                               double target) {
    PositionContrast mode(state, state.BrightMode, reading);
    // Outwards from the current position, the lower side first at each distance.
    // Where none reaches, every position has been rated and the best is known.
    const int farthest = std::max(reading.V - BrightSLDMinimum, reading.M - reading.V);
    double best = 1;
    for (int distance = 0; distance <= farthest; ++distance) {
        for (const int position : {reading.V - distance, reading.V + distance}) {
            if (position < BrightSLDMinimum || position > reading.M) {
                continue;
            }
            const double ratio = mode.at(position);
            if (ReachesRatio(ratio, target)) {
                return {position};
            }
            best = std::max(best, ratio);
        }
    }
    PositionContrast other(state, !state.BrightMode, reading);
    return {std::nullopt, best, other.reaches(target)};
}

} // namespace tinctara
