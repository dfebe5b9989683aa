#pragma once

#include "Rgb.h"

#include <cstdint>
#include <string>

namespace tinctara {

// One of the three input sliders, in the order of their components; None before the first change.
enum class InputSlider : int8_t { Red, Green, Blue, None };

// The one working record of the window: both colours in three notations, the lock flags that
// keep program-made control changes from re-entering the handlers, and the layout units.
struct ColorState {
    int16_t InRed = 0;
    int16_t InGreen = 0;
    int16_t InBlue = 0;
    double In1677 = 0;   // red in the low byte
    std::string InFFstr; // RRGGBB, upper case
    int16_t OutRed = 0;
    int16_t OutGreen = 0;
    int16_t OutBlue = 0;
    double Out1677 = 0;
    std::string OutFFstr;
    // The input slider whose change came last.
    InputSlider ActiveRGBSLD = InputSlider::None;
    bool SLDLock = false;
    bool BrightMode = false; // true: White Tune, false: Black Tune
    bool CHKLock = false;
    // Layout numbers in twips; 32 bits so that a maximised window on a large screen lays out too.
    int32_t UnitWidth = 0;
    int32_t UnitHeight = 0;
    int32_t LastFormHeight = 0;
};

// White on both sides, White Tune, locks clear: the colour part of the window's load step.
void SetStartupColours(ColorState &state);

// The input and the output colour as 8-bit colours.
Rgb InputRgb(const ColorState &state);
Rgb OutputRgb(const ColorState &state);

} // namespace tinctara
