/*
 * Finds colours that can be seen against their neighbours, judged by contrast ratio with one
 * shared threshold. Both searches take the first candidate that reaches it, so the order of
 * candidates is the order of preference, and both fall back to the strongest contrast found.
 */
#include "EdgeContrast.h"

#include <algorithm>
#include <cmath>

namespace tinctara {
namespace {

Rgb Mix(Rgb from, Rgb to, int step, int steps) {
    auto channel = [&](int a, int b) {
        // The difference may be negative, so channels can fall as well as rise. The last step
        // gives exactly the target colour.
        return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(step) / steps));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

} // namespace

bool StandsOut(Rgb colour, Rgb against) {
    return ContrastRatio(colour, against) >= VisibleEdgeContrast;
}

Rgb EdgeColour(Rgb inside, Rgb outside, Rgb towards) {
    // Fine enough that the edge is no stronger than it needs to be.
    constexpr int Steps = 64;
    // Both sides' luminance stays the same along the way: each candidate needs only its own.
    const double insideLuminance = RelativeLuminance(inside);
    const double outsideLuminance = RelativeLuminance(outside);
    // The weaker of the two contrasts decides, since an edge must be seen from both sides.
    auto leastContrast = [&](Rgb colour) {
        const double luminance = RelativeLuminance(colour);
        return std::min(LuminanceContrast(luminance, insideLuminance),
                        LuminanceContrast(luminance, outsideLuminance));
    };
    Rgb best = inside;
    // 1 is the lowest ratio there is, so inside is returned only when no step improves on it.
    // Among equal contrasts the earlier step, nearer to inside, is kept.
    double bestContrast = 1;
    for (int step = 1; step <= Steps; ++step) {
        const Rgb candidate = Mix(inside, towards, step, Steps);
        const double contrast = leastContrast(candidate);
        if (contrast >= VisibleEdgeContrast) {
            return candidate;
        }
        if (contrast > bestContrast) {
            best = candidate;
            bestContrast = contrast;
        }
    }
    return best;
}

Rgb FirstStandingOut(std::initializer_list<Rgb> candidates, Rgb against) {
    const auto standing = std::find_if(candidates.begin(), candidates.end(),
                                       [against](Rgb c) { return StandsOut(c, against); });
    if (standing != candidates.end()) {
        return *standing;
    }
    // The list must hold at least one colour, because the result is dereferenced. Of equal
    // contrasts the first is taken.
    return *std::max_element(candidates.begin(), candidates.end(), [against](Rgb a, Rgb b) {
        return ContrastRatio(a, against) < ContrastRatio(b, against);
    });
}

} // namespace tinctara
