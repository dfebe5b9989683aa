/*
 * Finds the colour of a CSS name and the CSS name nearest to a colour, measuring nearness as
 * distance in Oklab. The names' Oklab coordinates are computed once and kept in the order of
 * CssNamedColours, so one index serves both tables.
 */
#include "ColourNames.h"

#include "ColourSpaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tinctara {
namespace {

using NameOklab = std::array<Triple, CssNamedColourCount>;

// Below this Oklab chroma a hue is barely seen: such a colour takes the nearest name that is as
// grey, since CSS's few greys leave a grey nearer to "rosybrown" than to "darkgray".
constexpr double GreyChroma = 0.02;

const NameOklab &NamesInOklab() {
    // Filled on the first call; C++ makes this initialisation happen once even when threads meet
    // here.
    static const NameOklab table = [] {
        NameOklab oklab{};
        for (size_t i = 0; i < CssNamedColourCount; ++i) {
            oklab[i] = OklabOf(CssNamedColours[i].colour);
        }
        return oklab;
    }();
    return table;
}

double Chroma(const Triple &oklab) {
    return std::hypot(oklab[1], oklab[2]);
}

} // namespace

std::optional<Rgb> ColourOfName(std::u32string_view name) {
    const auto *entry = std::find_if(
        std::begin(CssNamedColours), std::end(CssNamedColours), [name](const NamedColour &n) {
            // Lengths are compared too, so "red" does not match "redder". Only the typed character
            // is lowered, so the table's names must be in lower case.
            return std::equal(n.name.begin(), n.name.end(), name.begin(), name.end(),
                              [](char lower, char32_t c) {
                                  return static_cast<char32_t>(lower) ==
                                         (c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c);
                              });
        });
    if (entry == std::end(CssNamedColours)) {
        return std::nullopt;
    }
    return entry->colour;
}

NearestName NearestColourName(Rgb colour) {
    const Triple oklab = OklabOf(colour);
    const NameOklab &names = NamesInOklab();
    const bool greyish = Chroma(oklab) < GreyChroma;
    NearestName nearest;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < names.size(); ++i) {
        // Tested before the grey rule so that an exact match cannot be passed over. Of names
        // sharing a colour, such as aqua and cyan, the earlier in the table is returned.
        if (CssNamedColours[i].colour == colour) {
            return {i, true};
        }
        if (greyish && Chroma(names[i]) >= GreyChroma) {
            continue;
        }
        const double dl = names[i][0] - oklab[0];
        const double da = names[i][1] - oklab[1];
        const double db = names[i][2] - oklab[2];
        // The square root is left out, as it would not change which name is nearest.
        const double distance = dl * dl + da * da + db * db;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest.index = i;
        }
    }
    return nearest;
}

} // namespace tinctara
