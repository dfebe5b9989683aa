/*
 * Converts between components and the 24-bit number that a double holds exactly, clamping numbers
 * read from text to their range.
 */
#include "DecimalConversion.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace tinctara {

double TrimInt255(const std::u32string &STR) {
    if (STR.empty()) {
        return 0;
    }
    const double value = std::floor(TextToNumber(TrimSpaces(STR)));
    return std::min(std::max(value, 0.0), 255.0);
}

double Compose1677(int16_t red, int16_t green, int16_t blue) {
    return red + 256.0 * green + 65536.0 * blue;
}

void ActUnder255to1677(ColorState &state) {
    state.In1677 = Compose1677(state.InRed, state.InGreen, state.InBlue);
}

void Act1677to255(ColorState &state, std::u32string_view in1677Text) {
    state.In1677 = std::floor(TextToNumber(TrimSpaces(in1677Text)) + 0.5);
    // The clamp must come before the split: it keeps each component within 0..255 and so within
    // int16_t.
    state.In1677 = std::min(std::max(state.In1677, 0.0), Max1677);
    // Each step takes off the highest byte: 33023 gives blue 0, then green 128, and leaves 255 for
    // red.
    double rest = state.In1677;
    state.InBlue = static_cast<int16_t>(std::floor(rest / 65536));
    rest -= 65536.0 * state.InBlue;
    state.InGreen = static_cast<int16_t>(std::floor(rest / 256));
    rest -= 256.0 * state.InGreen;
    state.InRed = static_cast<int16_t>(rest);
}

} // namespace tinctara
