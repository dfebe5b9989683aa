#pragma once

namespace tinctara {

// An 8-bit sRGB colour: three components, each 0..255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb &, const Rgb &) = default;
};

} // namespace tinctara
