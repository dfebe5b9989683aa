#pragma once

// The colour each input box's text gives its button, without the window's record: for the
// command line, whose colour options read a text exactly as the window's boxes do.

#include "HexText.h"
#include "Rgb.h"

#include <string>
#include <string_view>
#include <variant>

namespace tinctara {

// The colour that InFFTXT's text gives BTN_FF, or BTN_FF's refusal.
std::variant<Rgb, HexRefusal> HexBoxColour(std::u32string_view inFFText);

// The colour that In1677TXT's text gives BTN_1677to255: rounded and clamped, never refused.
Rgb ValueBoxColour(std::u32string_view in1677Text);

// The colour that the three component boxes' texts give BTN_255to1677: each with its fraction
// cut off and clamped, never refused.
Rgb ComponentBoxesColour(const std::u32string &red, const std::u32string &green,
                         const std::u32string &blue);

} // namespace tinctara
