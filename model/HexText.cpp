/*
 * Converts components to hex digits and back, one digit or one pair at a time. Writing assumes
 * components within 0..255, while reading checks the whole text before it converts a pair.
 */
#include "HexText.h"

#include "NumberText.h"

#include <algorithm>
#include <cmath>

namespace tinctara {

std::string FuncNumToSingleFstr(int16_t IntNum) {
    if (IntNum < 0 || IntNum > 15) {
        return {};
    }
    return std::string(1, "0123456789ABCDEF"[IntNum]);
}

// 128 splits into 8 and 0 and gives "80". A part outside 0..15 adds no digit, so 300 would give
// just "C"; two digits are certain only for 0..255.
std::string Func255toFF(int16_t Int255) {
    const auto high = static_cast<int16_t>(std::floor(Int255 / 16.0));
    const auto low = static_cast<int16_t>(Int255 - 16 * high);
    return FuncNumToSingleFstr(high) + FuncNumToSingleFstr(low);
}

int16_t FuncFFto255(std::u32string_view FFstr) {
    int result = 0;
    for (char32_t c : FFstr.substr(0, 2)) {
        // Only checked text reaches here; any other character would count as 0.
        result = result * 16 + std::max(0, HexDigitValue(c));
    }
    return static_cast<int16_t>(result);
}

std::string ComponentsToFF(int16_t red, int16_t green, int16_t blue) {
    return Func255toFF(red) + Func255toFF(green) + Func255toFF(blue);
}

std::string LowerCaseFF(std::string FFstr) {
    // Only A to F change, so digits pass as they are.
    for (char &c : FFstr) {
        if (c >= 'A' && c <= 'F') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return FFstr;
}

void ActUnder255toFF(ColorState &state) {
    state.InFFstr = ComponentsToFF(state.InRed, state.InGreen, state.InBlue);
}

HexRefusal ActFFto255(ColorState &state, std::u32string_view inFFText) {
    const std::u32string_view text = TrimSpaces(inFFText);
    if (text.size() != 6) {
        return HexRefusal::Length;
    }
    for (char32_t c : text) {
        if (HexDigitValue(c) < 0) {
            return HexRefusal::Character;
        }
    }
    // The state is written only after every check has passed, so a refused text leaves the earlier
    // colour in place. In1677 is not updated here.
    state.InRed = FuncFFto255(text.substr(0, 2));
    state.InGreen = FuncFFto255(text.substr(2, 2));
    state.InBlue = FuncFFto255(text.substr(4, 2));
    return HexRefusal::None;
}

} // namespace tinctara
