#pragma once

// The colour functions whose parts are CSS numbers rather than whole numbers: hsv(), hwb(),
// cmyk(), color(xyz-d65 ...), lab(), lch(), oklab() and oklch(), as ReadColourText reads them.

#include "ColourTextReading.h"

#include <optional>
#include <string_view>

namespace tinctara {

// The reading of one of these functions; empty where the text does not start with one of their
// names followed by "(".
std::optional<ColourTextReading> ReadNumberFunction(std::u32string_view text);

} // namespace tinctara
