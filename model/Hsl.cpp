/*
 * Converts 8-bit colours to whole-number HSL, HSV, HWB and CMYK, and back from HSL, HWB and CMYK.
 * The conversions to whole numbers, and the one back from HSL, use integers and divide once, in
 * RoundHalfUp. Those from HWB and CMYK take fractions, work in floating point and round in
 * Rounded255. Nothing is kept between calls.
 */
#include "Hsl.h"

#include <algorithm>
#include <cmath>

namespace tinctara {
namespace {

// numerator / denominator rounded half up, both not negative. Whole numbers throughout, so
// that a half is exactly a half.
int RoundHalfUp(long long numerator, long long denominator) {
    // Adds a half before the truncating division, with everything doubled to stay whole: 5 / 2
    // becomes 12 / 4 = 3.
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

// CSS's HSL-to-RGB function for the component at offset (0 red, 8 green, 4 blue), scaled so
// that every quantity is a whole number: thirtieths of a hue sector, hundredths of a percent.
int Component(WholeHsl hsl, int offset) {
    const int nearerEnd = std::min(hsl.lightness, 100 - hsl.lightness);
    const int k = (30 * offset + hsl.hue) % 360;
    const int ramp = std::max(-30, std::min({k - 90, 270 - k, 30}));
    // The product never exceeds 3000 times the lightness, so the sum stays non-negative as
    // RoundHalfUp needs. For hue 0, saturation 100, lightness 50, red has ramp -30 and gives 255 *
    // 300000, hence 255; green has ramp 30 and gives 0.
    const long long scaled = 255LL * (3000LL * hsl.lightness -
                                      static_cast<long long>(hsl.saturation) * nearerEnd * ramp);
    return RoundHalfUp(scaled, 300000);
}

} // namespace

int WholeHueOf(Rgb colour) {
    const int red = colour.red, green = colour.green, blue = colour.blue;
    const int largest = std::max({red, green, blue});
    const int spread = largest - std::min({red, green, blue});
    if (spread == 0) {
        return 0;
    }
    // Degrees times the spread, so that the division comes last.
    long long hue = largest == red     ? 60LL * (green - blue)
                    : largest == green ? 60LL * (blue - red) + 120LL * spread
                                       : 60LL * (red - green) + 240LL * spread;
    // Happens when red is largest and blue exceeds green. A full turn is added before rounding,
    // which needs a non-negative numerator.
    if (hue < 0) {
        hue += 360LL * spread;
    }
    // Rounding can reach 360, which wraps to 0: (255, 0, 1) is 359.76 degrees.
    return RoundHalfUp(hue, spread) % 360;
}

WholeHsl HslOf(Rgb colour) {
    const int largest = std::max({colour.red, colour.green, colour.blue});
    const int smallest = std::min({colour.red, colour.green, colour.blue});
    const int spread = largest - smallest;
    const int sum = largest + smallest;
    WholeHsl hsl;
    hsl.lightness = RoundHalfUp(100LL * sum, 510);
    // Must precede the saturation, whose divisor is 0 for black and for white.
    if (spread == 0) {
        return hsl;
    }
    // Uses the exact component sum, not the rounded lightness. (255, 128, 128) has spread 127 and
    // sum 383, so 127 / (510 - 383) gives 100.
    hsl.saturation = RoundHalfUp(100LL * spread, sum <= 255 ? sum : 510 - sum);
    hsl.hue = WholeHueOf(colour);
    return hsl;
}

Rgb RgbOfHsl(WholeHsl hsl) {
    return {Component(hsl, 0), Component(hsl, 8), Component(hsl, 4)};
}

WholeHsv HsvOf(Rgb colour) {
    const int largest = std::max({colour.red, colour.green, colour.blue});
    const int spread = largest - std::min({colour.red, colour.green, colour.blue});
    WholeHsv hsv;
    hsv.value = RoundHalfUp(100LL * largest, 255);
    if (spread == 0) {
        return hsv;
    }
    // A non-zero spread means largest is above 0, so the division is defined.
    hsv.saturation = RoundHalfUp(100LL * spread, largest);
    hsv.hue = WholeHueOf(colour);
    return hsv;
}

WholeHwb HwbOf(Rgb colour) {
    const int largest = std::max({colour.red, colour.green, colour.blue});
    const int smallest = std::min({colour.red, colour.green, colour.blue});
    return {WholeHueOf(colour), RoundHalfUp(100LL * smallest, 255),
            RoundHalfUp(100LL * (255 - largest), 255)};
}

std::array<int, 4> CmykOf(Rgb colour) {
    const int largest = std::max({colour.red, colour.green, colour.blue});
    // Black would make the ink formula divide by zero.
    if (largest == 0) {
        return {0, 0, 0, 100};
    }
    const auto ink = [largest](int component) {
        return RoundHalfUp(100LL * (largest - component), largest);
    };
    return {ink(colour.red), ink(colour.green), ink(colour.blue),
            RoundHalfUp(100LL * (255 - largest), 255)};
}

namespace {

int Rounded255(double fraction) {
    return static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 255 + 0.5));
}

// CSS's HSL-to-RGB function at full saturation and half lightness, for the component at
// offset (0 red, 8 green, 4 blue).
double PureHue(double hue, int offset) {
    // k counts 30-degree steps round the wheel, and the hue must already be non-negative to keep
    // it in 0..12.
    const double k = std::fmod(offset + hue / 30, 12.0);
    return 0.5 - 0.5 * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
}

} // namespace

Rgb RgbOfHwb(double hue, double whiteness, double blackness) {
    if (whiteness + blackness >= 1) {
        // Scales the two shares to add up to 1: 0.6 and 0.6 give 0.5, hence 128.
        const int grey = Rounded255(whiteness / (whiteness + blackness));
        return {grey, grey, grey};
    }
    // fmod keeps the sign, so -30 stays -30 and needs the turn added below to become 330.
    hue = std::fmod(hue, 360.0);
    if (hue < 0) {
        hue += 360;
    }
    const double scale = 1 - whiteness - blackness;
    const auto component = [&](int offset) {
        // Squeezes the pure hue into the range from whiteness to 1 - blackness.
        return Rounded255(PureHue(hue, offset) * scale + whiteness);
    };
    return {component(0), component(8), component(4)};
}

Rgb RgbOfCmyk(const std::array<double, 4> &cmyk) {
    const auto component = [&](double ink) { return Rounded255((1 - ink) * (1 - cmyk[3])); };
    return {component(cmyk[0]), component(cmyk[1]), component(cmyk[2])};
}

} // namespace tinctara
