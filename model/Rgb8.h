#pragma once

namespace tinctara {

// A colour as three 8-bit components, each 0..255.
struct Rgb8 {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const Rgb8 &, const Rgb8 &) = default;
};

} // namespace tinctara
