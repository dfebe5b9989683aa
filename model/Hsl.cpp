#include "Hsl.h"

#include <algorithm>

namespace tinctara {
namespace {

// numerator / denominator rounded half up, both not negative. Whole numbers throughout, so
// that a half is exactly a half.
int RoundHalfUp(long long numerator, long long denominator) {
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

// CSS's HSL-to-RGB function for the component at offset (0 red, 8 green, 4 blue), scaled so
// that every quantity is a whole number: thirtieths of a hue sector, hundredths of a percent.
int Component(WholeHsl hsl, int offset) {
    const int nearerEnd = std::min(hsl.lightness, 100 - hsl.lightness);
    const int k = (30 * offset + hsl.hue) % 360;
    const int ramp = std::max(-30, std::min({k - 90, 270 - k, 30}));
    const long long scaled = 255LL * (3000LL * hsl.lightness -
                                      static_cast<long long>(hsl.saturation) * nearerEnd * ramp);
    return RoundHalfUp(scaled, 300000);
}

} // namespace

WholeHsl HslOf(Rgb colour) {
    const int red = colour.red, green = colour.green, blue = colour.blue;
    const int largest = std::max({red, green, blue});
    const int smallest = std::min({red, green, blue});
    const int spread = largest - smallest;
    const int sum = largest + smallest;
    WholeHsl hsl;
    hsl.lightness = RoundHalfUp(100LL * sum, 510);
    if (spread == 0) {
        return hsl;
    }
    hsl.saturation = RoundHalfUp(100LL * spread, sum <= 255 ? sum : 510 - sum);
    // Degrees times the spread, so that the division comes last.
    long long hue = largest == red     ? 60LL * (green - blue)
                    : largest == green ? 60LL * (blue - red) + 120LL * spread
                                       : 60LL * (red - green) + 240LL * spread;
    if (hue < 0) {
        hue += 360LL * spread;
    }
    hsl.hue = RoundHalfUp(hue, spread) % 360;
    return hsl;
}

Rgb RgbOf(WholeHsl hsl) {
    return {Component(hsl, 0), Component(hsl, 8), Component(hsl, 4)};
}

} // namespace tinctara
