// The hex box's text: accepted or refused, a refusal changes nothing, and an accepted text
// comes back as the same six digits in upper case.

#include "FuzzInput.h"
#include "TestSupport.h"
#include "model/ColorState.h"
#include "model/HexText.h"
#include "model/NumberText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using tinctara::ColorState;
using tinctara::HexRefusal;
using tinctara::fuzz::Require;
using tinctara::test::AllFields;

namespace {

// Folds ASCII a to z only; a character outside that range passes through unchanged, so it can
// match an output digit only by being that digit.
char32_t UpperCase(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::u32string text = tinctara::fuzz::LenientCodePoints(data, size);

    ColorState before;
    tinctara::SetStartupColours(before);
    // The untouched copy stays behind as the reference for the refusal check, which compares the
    // fields of the two states.
    ColorState state = before;
    const HexRefusal refusal = tinctara::ActFFto255(state, text);

    if (refusal != HexRefusal::None) {
        Require(refusal == HexRefusal::Length || refusal == HexRefusal::Character);
        Require(AllFields(state) == AllFields(before));
        return 0;
    }

    for (const int16_t c : {state.InRed, state.InGreen, state.InBlue}) {
        Require(c >= 0 && c <= 255);
    }
    // Must run before InFFstr is read, since the checks below are on the text this conversion
    // leaves there.
    tinctara::ActUnder255toFF(state);
    const std::string &hex = state.InFFstr;
    Require(hex.size() == 6 && hex.find_first_not_of("0123456789ABCDEF") == std::string::npos);

    const std::u32string_view typed = tinctara::TrimSpaces(text);
    // Has to precede the loop: it runs to the size of hex and indexes typed with the same i, so a
    // shorter typed would be read past its end.
    Require(typed.size() == hex.size());
    for (size_t i = 0; i < hex.size(); ++i) {
        Require(static_cast<char32_t>(hex[i]) == UpperCase(typed[i]));
    }
    return 0;
}
