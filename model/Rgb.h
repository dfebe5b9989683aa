#pragma once

#include <cstdint>

namespace tinctara {

// A colour as three 8-bit components, each 0..255.
struct Rgb {
    int16_t red = 0;
    int16_t green = 0;
    int16_t blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

} // namespace tinctara
