#pragma once

#include "ColorState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tinctara {

// One digit value 0..15 as "0".."9", "A".."F"; any other value gives the empty text.
std::string FuncNumToSingleFstr(int16_t IntNum);

// A component 0..255 as two upper-case hex digits, high digit first.
std::string Func255toFF(int16_t Int255);

// Two hex digit characters, either case, as 0..255.
int16_t FuncFFto255(std::u32string_view FFstr);

// The RRGGBB text of three components.
std::string ComponentsToFF(int16_t red, int16_t green, int16_t blue);

// A hex text with its letters in lower case: ff8000.
std::string LowerCaseFF(std::string FFstr);

// InFFstr from the three input components.
void ActUnder255toFF(ColorState &state);

// Why a hex text is refused: not six characters once trimmed, or one that is no hex digit.
enum class HexRefusal { None, Length, Character };

// Takes the text of InFFTXT as the input colour, or refuses it and changes nothing.
HexRefusal ActFFto255(ColorState &state, std::u32string_view inFFText);

} // namespace tinctara
