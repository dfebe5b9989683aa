// The lenient number reading of the component and 24-bit value boxes: whatever the text, the
// results are whole numbers in range and the split value recomposes exactly.

#include "FuzzInput.h"
#include "model/ColorState.h"
#include "model/DecimalConversion.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using tinctara::fuzz::Require;

namespace {

bool IsWhole(double value) {
    return value == std::floor(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::u32string text = tinctara::fuzz::LenientCodePoints(data, size);

    const double component = tinctara::TrimInt255(text);
    Require(component >= 0 && component <= 255 && IsWhole(component));

    tinctara::ColorState state;
    tinctara::SetStartupColours(state);
    tinctara::Act1677to255(state, text);
    for (const int16_t c : {state.InRed, state.InGreen, state.InBlue}) {
        Require(c >= 0 && c <= 255);
    }
    const double split = state.In1677;
    Require(split >= 0 && split <= tinctara::Max1677 && IsWhole(split));
    Require(split == state.InRed + 256.0 * state.InGreen + 65536.0 * state.InBlue);

    tinctara::ActUnder255to1677(state);
    Require(state.In1677 == split);
    return 0;
}
