#include "ContrastTuning.h"

#include "Contrast.h"

#include <algorithm>
#include <array>

namespace tinctara {
namespace {

// The lowest ratio any of the visions gives a position, and the first vision that gives it.
struct Rating {
    double ratio;
    Vision vision;
};

// Rates each slider position of one mode by the lowest contrast of its output with the input
// among the visions.
class PositionContrast {
public:
    PositionContrast(const ColorState &state, bool brightMode, const BrightReading &reading,
                     TuningEyes eyes)
        : scratch_(state), reading_(reading),
          visions_(eyes == TuningEyes::Every ? Visions.size() : 1) {
        scratch_.BrightMode = brightMode;
        for (size_t i = 0; i < visions_; ++i) {
            inputLuminances_[i] = RelativeLuminance(SimulateVision(Visions[i], InputRgb(state)));
        }
    }

    Rating at(int position) {
        reading_.V = position;
        BrightCalcAndTransRate(scratch_, reading_);
        const Rgb output = OutputRgb(scratch_);
        Rating lowest{LuminanceContrast(inputLuminances_[0], RelativeLuminance(output)),
                      Visions[0]};
        for (size_t i = 1; i < visions_; ++i) {
            const double ratio = LuminanceContrast(
                inputLuminances_[i], RelativeLuminance(SimulateVision(Visions[i], output)));
            if (ratio < lowest.ratio) {
                lowest = {ratio, Visions[i]};
            }
        }
        return lowest;
    }

    // Whether any position reaches the target.
    bool reaches(double target) {
        for (int position = BrightSLDMinimum; position <= reading_.M; ++position) {
            if (ReachesRatio(at(position).ratio, target)) {
                return true;
            }
        }
        return false;
    }

private:
    ColorState scratch_;
    BrightReading reading_;
    // The first visions_ of Visions, normal vision first.
    size_t visions_;
    std::array<double, Visions.size()> inputLuminances_{};
};

} // namespace

ContrastTuning TuneForContrast(const ColorState &state, const BrightReading &reading, double target,
                               TuningEyes eyes) {
    PositionContrast mode(state, state.BrightMode, reading, eyes);
    // Outwards from the current position, the lower side first at each distance.
    // Where none reaches, every position has been rated and the best is known.
    const int farthest = std::max(reading.V - BrightSLDMinimum, reading.M - reading.V);
    Rating best{1, Vision::Normal};
    for (int distance = 0; distance <= farthest; ++distance) {
        for (const int position : {reading.V - distance, reading.V + distance}) {
            if (position < BrightSLDMinimum || position > reading.M) {
                continue;
            }
            const Rating rating = mode.at(position);
            if (ReachesRatio(rating.ratio, target)) {
                return {position};
            }
            if (rating.ratio > best.ratio) {
                best = rating;
            }
        }
    }
    PositionContrast other(state, !state.BrightMode, reading, eyes);
    return {std::nullopt, best.ratio, other.reaches(target), best.vision};
}

} // namespace tinctara
