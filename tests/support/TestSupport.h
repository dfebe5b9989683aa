#pragma once

#include "model/ColorState.h"

#include <string>
#include <tuple>

namespace tinctara::test {

// Every field of the record, for comparing two states as a whole.
inline auto AllFields(const ColorState &s) {
    return std::tie(s.InRed, s.InGreen, s.InBlue, s.In1677, s.InFFstr, s.OutRed, s.OutGreen,
                    s.OutBlue, s.Out1677, s.OutFFstr, s.ActiveRGBSLD, s.SLDLock, s.BrightMode,
                    s.CHKLock, s.UnitWidth, s.UnitHeight, s.LastFormHeight);
}

// A state in which every field holds a distinctive value, so that a stray write shows.
inline ColorState MarkedState() {
    ColorState s;
    s.InRed = 11;
    s.InGreen = 22;
    s.InBlue = 33;
    s.In1677 = 4444;
    s.InFFstr = "ABCDEF";
    s.OutRed = 55;
    s.OutGreen = 66;
    s.OutBlue = 77;
    s.Out1677 = 8888;
    s.OutFFstr = "123456";
    s.ActiveRGBSLD = InputSlider::Green;
    s.SLDLock = true;
    s.BrightMode = false;
    s.CHKLock = true;
    s.UnitWidth = 1234;
    s.UnitHeight = 567;
    s.LastFormHeight = 8660;
    return s;
}

inline void SetInputComponents(ColorState &s, int16_t red, int16_t green, int16_t blue) {
    s.InRed = red;
    s.InGreen = green;
    s.InBlue = blue;
}

} // namespace tinctara::test
