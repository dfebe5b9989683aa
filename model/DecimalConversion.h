#pragma once

#include "ColorState.h"

#include <string>
#include <string_view>

namespace tinctara {

constexpr double Max1677 = 16777215; // 256^3 - 1

// One component from the text of a component box: fraction cut off, clamped to 0..255.
double TrimInt255(const std::u32string &STR);

// The 24-bit value of three components, red in the low byte.
double Compose1677(int16_t red, int16_t green, int16_t blue);

// In1677 from the three input components.
void ActUnder255to1677(ColorState &state);

// Splits the text of In1677TXT (rounded half up, clamped) into In1677, InBlue, InGreen, InRed.
void Act1677to255(ColorState &state, std::u32string_view in1677Text);

} // namespace tinctara
