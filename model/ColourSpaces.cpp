/*
 * Converts 8-bit sRGB colours to and from the coordinates of five colour spaces, with D65 XYZ as
 * the common point that the conversions pass through. Lch and Oklch are handled as polar forms of
 * Lab and Oklab, so they add only a change of coordinates. RoundedRgb reports whether a result
 * fits 8-bit sRGB, and MappedIntoSrgb finds a substitute for one that does not by lowering its
 * Oklch chroma.
 */
#include "ColourSpaces.h"

#include "SrgbTransfer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tinctara {
namespace {

using Matrix = std::array<Triple, 3>;

// The vector is a column and each inner list of a Matrix is a row.
Triple operator*(const Matrix &m, const Triple &v) {
    Triple out{};
    for (size_t row = 0; row < 3; ++row) {
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    }
    return out;
}

// CSS Color 4's own matrices, the rational ones written as it writes them.
constexpr Matrix LinearSrgbToXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
// The inverse of the matrix above. D50ToD65, OklabToLms and LmsToXyz likewise undo their
// counterparts; changing one of a pair alone would keep colours from coming back to themselves.
constexpr Matrix XyzToLinearSrgb{{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};
constexpr Matrix D65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Matrix D50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};
constexpr Matrix XyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};
constexpr Matrix LmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};
constexpr Matrix OklabToLms{{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};
constexpr Matrix LmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
// XYZ of the white from its chromaticity x = 0.3457, y = 0.3585, scaled to Y = 1: x / y, 1 and (1
// - x - y) / y, about 0.964, 1 and 0.825.
constexpr Triple D50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
// Where Lab's cube root and its straight part near black meet: LabKappa times this is 8, and (8 +
// 16) / 116 = 6/29 is also its cube root.
constexpr double LabEpsilon = 216.0 / 24389;
constexpr double LabKappa = 24389.0 / 27;

// The components index the table directly, so they must be 0 to 255.
Triple XyzOf(Rgb colour) {
    const auto &linear = LinearComponents();
    return LinearSrgbToXyz * Triple{linear[static_cast<size_t>(colour.red)],
                                    linear[static_cast<size_t>(colour.green)],
                                    linear[static_cast<size_t>(colour.blue)]};
}

// Nothing is clamped: a component below 0 or above 1 is how callers learn that the colour lies
// outside sRGB.
Triple SrgbOfXyz(const Triple &xyz) {
    const Triple linear = XyzToLinearSrgb * xyz;
    return {SrgbEncoded(linear[0]), SrgbEncoded(linear[1]), SrgbEncoded(linear[2])};
}

Triple LabOfXyz(const Triple &xyzD65) {
    // Lab is relative to the D50 white, so the colour is adapted before the division. White then
    // gives 1 in each place, hence lightness 100 and a and b of 0.
    const Triple xyz = D65ToD50 * xyzD65;
    Triple f{};
    for (size_t i = 0; i < 3; ++i) {
        const double scaled = xyz[i] / D50White[i];
        f[i] = scaled > LabEpsilon ? std::cbrt(scaled) : (LabKappa * scaled + 16) / 116;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

Triple XyzOfLab(const Triple &lab) {
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto inverse = [](double f) {
        return f * f * f > LabEpsilon ? f * f * f : (116 * f - 16) / LabKappa;
    };
    // Y is worked out from the lightness itself, with the branch changing at 8: lightness 50 gives
    // (66 / 116) cubed, about 0.184, while 4 gives 4 / LabKappa, about 0.0044.
    const Triple xyz{inverse(f0) * D50White[0],
                     (lab[0] > LabKappa * LabEpsilon ? f1 * f1 * f1 : lab[0] / LabKappa) *
                         D50White[1],
                     inverse(f2) * D50White[2]};
    return D50ToD65 * xyz;
}

Triple OklabOfXyz(const Triple &xyz) {
    const Triple lms = XyzToLms * xyz;
    // std::cbrt accepts negative numbers, where std::pow with a third would give NaN; colours
    // outside sRGB can need that.
    return LmsToOklab * Triple{std::cbrt(lms[0]), std::cbrt(lms[1]), std::cbrt(lms[2])};
}

Triple XyzOfOklab(const Triple &oklab) {
    const Triple lms = OklabToLms * oklab;
    return LmsToXyz *
           Triple{lms[0] * lms[0] * lms[0], lms[1] * lms[1] * lms[1], lms[2] * lms[2] * lms[2]};
}

Triple Polar(const Triple &rectangular) {
    double hue = std::atan2(rectangular[2], rectangular[1]) * 180 / std::numbers::pi;
    // atan2 answers from -180 to 180, so -90 becomes 270. A tiny negative angle can round to
    // exactly 360 here, which PerceptualParts turns into 0.
    if (hue < 0) {
        hue += 360;
    }
    return {rectangular[0], std::hypot(rectangular[1], rectangular[2]), hue};
}

// The hue need not be reduced first, since 420 degrees gives the same point as 60.
Triple Rectangular(const Triple &polar) {
    const double radians = polar[2] * std::numbers::pi / 180;
    return {polar[0], polar[1] * std::cos(radians), polar[1] * std::sin(radians)};
}

Triple XyzOf(ColourSpace space, const Triple &coordinates) {
    switch (space) {
    case ColourSpace::XyzD65:
        return coordinates;
    case ColourSpace::Lab:
        return XyzOfLab(coordinates);
    case ColourSpace::Lch:
        return XyzOfLab(Rectangular(coordinates));
    case ColourSpace::Oklab:
        return XyzOfOklab(coordinates);
    case ColourSpace::Oklch:
        return XyzOfOklab(Rectangular(coordinates));
    }
    return coordinates;
}

bool InsideUnit(const Triple &srgb) {
    // NaN fails both comparisons and so counts as outside.
    return std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; });
}

Triple Clipped(const Triple &srgb) {
    return {std::clamp(srgb[0], 0.0, 1.0), std::clamp(srgb[1], 0.0, 1.0),
            std::clamp(srgb[2], 0.0, 1.0)};
}

Triple OklabOfSrgb(const Triple &srgb) {
    return OklabOfXyz(LinearSrgbToXyz *
                      Triple{SrgbLinear(srgb[0]), SrgbLinear(srgb[1]), SrgbLinear(srgb[2])});
}

// Both colours must be rectangular Oklab; in polar form a hue in degrees would swamp the other
// parts.
double DeltaEOk(const Triple &one, const Triple &other) {
    return std::hypot(one[0] - other[0], one[1] - other[1], one[2] - other[2]);
}

Rgb Clamped8Bit(const Triple &srgb) {
    // Clipping first brings finite components into range, so inGamut is not consulted.
    return RoundedRgb(Clipped(srgb)).colour;
}

} // namespace

Triple CoordinatesOf(ColourSpace space, Rgb colour) {
    const Triple xyz = XyzOf(colour);
    switch (space) {
    case ColourSpace::XyzD65:
        return xyz;
    case ColourSpace::Lab:
        return LabOfXyz(xyz);
    case ColourSpace::Lch:
        return Polar(LabOfXyz(xyz));
    case ColourSpace::Oklab:
        return OklabOfXyz(xyz);
    case ColourSpace::Oklch:
        return Polar(OklabOfXyz(xyz));
    }
    return xyz;
}

Triple SrgbOf(ColourSpace space, const Triple &coordinates) {
    return SrgbOfXyz(XyzOf(space, coordinates));
}

MaybeRgb RoundedRgb(const Triple &srgb) {
    std::array<int, 3> components{};
    for (size_t i = 0; i < 3; ++i) {
        // Rounds halves up: 0.5 * 255 = 127.5 becomes 128. The range is tested after rounding, so
        // a slight overshoot passes: -0.001 gives floor(0.245) = 0.
        const double scaled = std::floor(srgb[i] * 255 + 0.5);
        // Written as a negation so that NaN is refused too, and placed before the cast, which is
        // undefined for a double that does not fit an int.
        if (!(scaled >= 0 && scaled <= 255)) {
            return {};
        }
        components[i] = static_cast<int>(scaled);
    }
    return {true, {components[0], components[1], components[2]}};
}

// Keeps the Oklch lightness and hue and searches by halving for a high chroma whose clipped colour
// differs from it by less than Jnd.
Rgb MappedIntoSrgb(ColourSpace space, const Triple &coordinates) {
    constexpr double Jnd = 0.02;
    constexpr double Epsilon = 0.0001;
    const Triple origin = Polar(OklabOfXyz(XyzOf(space, coordinates)));
    if (origin[0] >= 1) {
        return {255, 255, 255};
    }
    if (origin[0] <= 0) {
        return {0, 0, 0};
    }
    const auto srgbOf = [](const Triple &oklch) {
        return SrgbOfXyz(XyzOfOklab(Rectangular(oklch)));
    };
    Triple current = origin;
    Triple clipped = Clipped(srgbOf(current));
    // Where clipping alone changes the colour by less than Jnd, no chroma needs to be given up.
    if (DeltaEOk(OklabOfSrgb(clipped), Rectangular(current)) < Jnd) {
        return Clamped8Bit(clipped);
    }
    // From here low is a chroma that is in gamut or clips acceptably, and high one that clips too
    // far. An initial chroma of 0.4 takes at most twelve halvings to come within Epsilon.
    double low = 0;
    double high = origin[1];
    bool lowInGamut = true;
    while (high - low > Epsilon) {
        current[1] = (low + high) / 2;
        const Triple srgb = srgbOf(current);
        // Once a clipped colour has been accepted as low, this test is skipped and the clipping
        // difference alone steers the search.
        if (lowInGamut && InsideUnit(srgb)) {
            low = current[1];
            continue;
        }
        clipped = Clipped(srgb);
        const double difference = DeltaEOk(OklabOfSrgb(clipped), Rectangular(current));
        if (difference < Jnd) {
            // Just under the permitted difference, so more chroma would gain next to nothing.
            if (Jnd - difference < Epsilon) {
                break;
            }
            lowInGamut = false;
            low = current[1];
        } else {
            high = current[1];
        }
    }
    return Clamped8Bit(clipped);
}

Triple OklabOf(Rgb colour) {
    return CoordinatesOf(ColourSpace::Oklab, colour);
}

} // namespace tinctara
