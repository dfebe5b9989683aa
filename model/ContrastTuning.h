#pragma once

#include "BrightnessTuning.h"
#include "ColorState.h"
#include "ColourVision.h"

#include <optional>

namespace tinctara {

// Where the brightness slider goes for the output to reach a contrast ratio against the input.
struct ContrastTuning {
    // The position nearest the current one whose output reaches the target; none when no
    // position of this mode does.
    std::optional<int> position;
    // When none does: the highest ratio any position of this mode gives, and whether the other
    // mode (Black Tune for White Tune, White Tune with the check box as it is for Black Tune)
    // has a position that reaches the target.
    double bestRatio = 1;
    bool otherModeReaches = false;
    // Tuned for every vision: the vision that gives the best position its lowest ratio, so
    // bestRatio is that vision's.
    Vision failingVision = Vision::Normal;
};

// Whose eyes the target must hold for: normal vision, or every vision of Visions.
enum class TuningEyes : uint8_t { Normal, Every };

// Looks at every slider position, BrightSLDMinimum to reading.M, in the state's mode and with
// the reading's check box, and changes nothing: each output is worked out on a scratch copy by
// the tuning formula itself. Of two reaching positions equally far from reading.V, the lower
// one is taken. For every vision, a position reaches when the pair as each vision sees it does.
ContrastTuning TuneForContrast(const ColorState &state, const BrightReading &reading, double target,
                               TuningEyes eyes = TuningEyes::Normal);

} // namespace tinctara
