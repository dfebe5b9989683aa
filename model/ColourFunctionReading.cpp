#include "ColourFunctionReading.h"

#include "ColourSpaces.h"
#include "Hsl.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace tinctara {
namespace {

char32_t AsciiLower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

bool IsAsciiDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// What a part's "%" and its plain number mean: 100% is percentScale, a plain number n is
// n * plainScale; a hue takes an angle.
struct PartRule {
    double percentScale = 1;
    double plainScale = 1;
    bool hue = false;
};

class NumberParser {
public:
    explicit NumberParser(std::u32string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    char32_t peek() const { return at_ < text_.size() ? text_[at_] : U'\0'; }
    bool skipBlanks() {
        const size_t from = at_;
        while (peek() == U' ' || peek() == U'\t') {
            ++at_;
        }
        return at_ > from;
    }
    bool take(char32_t c) {
        if (peek() != c) {
            return false;
        }
        ++at_;
        return true;
    }
    // A run of letters, digits and "-", in lower case.
    std::u32string word() {
        std::u32string w;
        while (!atEnd() && ((AsciiLower(peek()) >= U'a' && AsciiLower(peek()) <= U'z') ||
                            IsAsciiDigit(peek()) || peek() == U'-')) {
            w.push_back(AsciiLower(text_[at_++]));
        }
        return w;
    }
    // A CSS number: sign, digits, "." digits, exponent; read without the C library's locale.
    std::optional<double> number() {
        std::string ascii;
        const size_t from = at_;
        if (peek() == U'+' || peek() == U'-') {
            ascii.push_back(static_cast<char>(text_[at_++]));
        }
        const size_t digitsFrom = ascii.size();
        while (IsAsciiDigit(peek())) {
            ascii.push_back(static_cast<char>(text_[at_++]));
        }
        if (peek() == U'.' && at_ + 1 < text_.size() && IsAsciiDigit(text_[at_ + 1])) {
            ascii.push_back(static_cast<char>(text_[at_++]));
            while (IsAsciiDigit(peek())) {
                ascii.push_back(static_cast<char>(text_[at_++]));
            }
        }
        if (ascii.size() == digitsFrom) {
            at_ = from;
            return std::nullopt;
        }
        if (AsciiLower(peek()) == U'e') {
            size_t e = at_ + 1;
            std::string exponent = "e";
            if (e < text_.size() && (text_[e] == U'+' || text_[e] == U'-')) {
                exponent.push_back(static_cast<char>(text_[e++]));
            }
            if (e < text_.size() && IsAsciiDigit(text_[e])) {
                while (e < text_.size() && IsAsciiDigit(text_[e])) {
                    exponent.push_back(static_cast<char>(text_[e++]));
                }
                ascii += exponent;
                at_ = e;
            }
        }
        double value = 0;
        const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) {
            at_ = from;
            return std::nullopt;
        }
        return value;
    }

private:
    std::u32string_view text_;
    size_t at_ = 0;
};

// One part: "none" (zero), a number, a percentage, or for a hue an angle.
std::optional<double> NumberPart(NumberParser &parser, PartRule rule) {
    if (AsciiLower(parser.peek()) == U'n') {
        return parser.word() == U"none" ? std::optional<double>(0) : std::nullopt;
    }
    const std::optional<double> number = parser.number();
    if (!number) {
        return std::nullopt;
    }
    if (parser.take(U'%')) {
        return rule.hue ? std::nullopt : std::optional<double>(*number / 100 * rule.percentScale);
    }
    if (!rule.hue || !((AsciiLower(parser.peek()) >= U'a' && AsciiLower(parser.peek()) <= U'z'))) {
        return *number * rule.plainScale;
    }
    const std::u32string unit = parser.word();
    if (unit == U"deg") {
        return *number;
    }
    if (unit == U"grad") {
        return *number * 0.9;
    }
    if (unit == U"rad") {
        return *number * 180 / 3.14159265358979323846;
    }
    if (unit == U"turn") {
        return *number * 360;
    }
    return std::nullopt;
}

struct NumberParts {
    std::vector<double> values;
    bool opaque = true;
};

// The parts, parted by blanks or, where commas are allowed, by commas throughout, then an
// optional "/ alpha" and ")".
std::optional<NumberParts> ReadNumberParts(NumberParser &parser, const std::vector<PartRule> &rules,
                                           bool commas) {
    NumberParts parts;
    std::optional<bool> byCommas;
    parser.skipBlanks();
    for (size_t i = 0; i < rules.size(); ++i) {
        if (i > 0) {
            const bool blanks = parser.skipBlanks();
            const bool comma = commas && parser.take(U',');
            if ((!comma && !blanks) || byCommas.value_or(comma) != comma) {
                return std::nullopt;
            }
            byCommas = comma;
            parser.skipBlanks();
        }
        const std::optional<double> part = NumberPart(parser, rules[i]);
        if (!part) {
            return std::nullopt;
        }
        parts.values.push_back(*part);
    }
    parser.skipBlanks();
    if (parser.take(U'/')) {
        parser.skipBlanks();
        const std::optional<double> alpha = NumberPart(parser, {});
        if (!alpha) {
            return std::nullopt;
        }
        parts.opaque = *alpha >= 1;
        parser.skipBlanks();
    }
    if (!parser.take(U')') || !parser.atEnd()) {
        return std::nullopt;
    }
    return parts;
}

bool Percentages(const std::vector<double> &values, size_t from) {
    return std::all_of(values.begin() + static_cast<std::ptrdiff_t>(from), values.end(),
                       [](double v) { return v >= 0 && v <= 1; });
}

// A colour in a space of CSS Color 4: the nearest 8-bit colour, or where it lies outside sRGB
// the colour the gamut mapping gives.
ColourTextReading InSpace(ColourSpace space, const Triple &coordinates) {
    const Triple srgb = SrgbOf(space, coordinates);
    // Numbers so large that the conversion overflows name no colour, not even a mapped one.
    if (!std::all_of(srgb.begin(), srgb.end(), [](double c) { return std::isfinite(c); })) {
        return ColourTextRefusal::PartOutOfRange;
    }
    if (const MaybeRgb rounded = RoundedRgb(srgb); rounded.inGamut) {
        return rounded.colour;
    }
    return OutOfGamut{MappedIntoSrgb(space, coordinates)};
}

struct NumberFunction {
    std::u32string_view name;
    std::vector<PartRule> rules;
    bool commas;
    ColourTextReading (*colour)(const std::vector<double> &);
};

constexpr PartRule Hue{1, 1, true};
// 0..1, as 0% to 100% or as a plain number.
constexpr PartRule Unit{1, 1, false};
// 0..1 too, but a plain number is a percentage, as the programs that write hsv() and cmyk() mean.
constexpr PartRule WholePercent{1, 0.01, false};
// A plain number as it is, 100% the value given.
constexpr PartRule Scaled(double hundredPercent) {
    return {hundredPercent, 1, false};
}

ColourTextReading Hsv(const std::vector<double> &v) {
    if (!Percentages(v, 1)) {
        return ColourTextRefusal::PartOutOfRange;
    }
    return RgbOfHwb(v[0], (1 - v[1]) * v[2], 1 - v[2]);
}

ColourTextReading Hwb(const std::vector<double> &v) {
    if (!Percentages(v, 1)) {
        return ColourTextRefusal::PartOutOfRange;
    }
    return RgbOfHwb(v[0], v[1], v[2]);
}

ColourTextReading Cmyk(const std::vector<double> &v) {
    if (!Percentages(v, 0)) {
        return ColourTextRefusal::PartOutOfRange;
    }
    return RgbOfCmyk({v[0], v[1], v[2], v[3]});
}

ColourTextReading Xyz(const std::vector<double> &v) {
    return InSpace(ColourSpace::XyzD65, {v[0], v[1], v[2]});
}

// CSS clamps lightness to its range and chroma to zero and above.
ColourTextReading Lab(const std::vector<double> &v) {
    return InSpace(ColourSpace::Lab, {std::clamp(v[0], 0.0, 100.0), v[1], v[2]});
}
ColourTextReading Lch(const std::vector<double> &v) {
    return InSpace(ColourSpace::Lch, {std::clamp(v[0], 0.0, 100.0), std::max(v[1], 0.0), v[2]});
}
ColourTextReading Oklab(const std::vector<double> &v) {
    return InSpace(ColourSpace::Oklab, {std::clamp(v[0], 0.0, 1.0), v[1], v[2]});
}
ColourTextReading Oklch(const std::vector<double> &v) {
    return InSpace(ColourSpace::Oklch, {std::clamp(v[0], 0.0, 1.0), std::max(v[1], 0.0), v[2]});
}

// hsv() and cmyk() are no CSS functions: other programs write them with commas, as hsl() once
// was, and their plain numbers are percentages as those programs mean them.
const NumberFunction NumberFunctions[] = {
    {U"hsv", {Hue, WholePercent, WholePercent}, true, Hsv},
    {U"hsb", {Hue, WholePercent, WholePercent}, true, Hsv},
    {U"hwb", {Hue, WholePercent, WholePercent}, false, Hwb},
    {U"cmyk", {WholePercent, WholePercent, WholePercent, WholePercent}, true, Cmyk},
    {U"xyz-d65", {Unit, Unit, Unit}, false, Xyz},
    {U"xyz", {Unit, Unit, Unit}, false, Xyz},
    {U"lab", {Scaled(100), Scaled(125), Scaled(125)}, false, Lab},
    {U"lch", {Scaled(100), Scaled(150), Hue}, false, Lch},
    {U"oklab", {Unit, Scaled(0.4), Scaled(0.4)}, false, Oklab},
    {U"oklch", {Unit, Scaled(0.4), Hue}, false, Oklch},
};

} // namespace

std::optional<ColourTextReading> ReadNumberFunction(std::u32string_view text) {
    NumberParser parser(text);
    std::u32string name = parser.word();
    parser.skipBlanks();
    if (!parser.take(U'(')) {
        return std::nullopt;
    }
    if (name == U"color") {
        parser.skipBlanks();
        name = parser.word();
        if (name != U"xyz" && name != U"xyz-d65") {
            return ColourTextRefusal::NotAForm;
        }
    } else if (name.starts_with(U"xyz")) {
        return std::nullopt;
    }
    const auto *function = std::find_if(std::begin(NumberFunctions), std::end(NumberFunctions),
                                        [&](const NumberFunction &f) { return f.name == name; });
    if (function == std::end(NumberFunctions)) {
        return std::nullopt;
    }
    const std::optional<NumberParts> parts =
        ReadNumberParts(parser, function->rules, function->commas);
    if (!parts) {
        return ColourTextRefusal::NotAForm;
    }
    if (!parts->opaque) {
        return ColourTextRefusal::Translucent;
    }
    return function->colour(parts->values);
}

} // namespace tinctara
