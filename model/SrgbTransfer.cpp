/*
 * Converts components between gamma encoding and linear light, with a straight line near zero and
 * a power curve beyond it, and tabulates the decoding for 8-bit values.
 */
#include "SrgbTransfer.h"

#include <cmath>
#include <cstddef>

namespace tinctara {

double SrgbLinear(double encoded) {
    const double magnitude = std::abs(encoded);
    // The power takes the magnitude, as pow gives NaN for a negative base with a fractional
    // exponent; copysign restores the sign.
    return magnitude <= 0.04045
               ? encoded / 12.92
               : std::copysign(std::pow((magnitude + 0.055) / 1.055, 2.4), encoded);
}

double SrgbEncoded(double linear) {
    const double magnitude = std::abs(linear);
    return magnitude > 0.0031308
               ? std::copysign(1.055 * std::pow(magnitude, 1 / 2.4) - 0.055, linear)
               : 12.92 * linear;
}

const std::array<double, 256> &LinearComponents() {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (size_t i = 0; i < values.size(); ++i) {
            values[i] = SrgbLinear(static_cast<double>(i) / 255);
        }
        return values;
    }();
    return table;
}

} // namespace tinctara
