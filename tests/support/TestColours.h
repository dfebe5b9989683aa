#pragma once

#include "model/Contrast.h"

namespace tinctara {

// The two ends of the scale, which many tables of the tests name.
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};

} // namespace tinctara
