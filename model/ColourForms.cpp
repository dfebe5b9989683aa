/*
 * Turns an 8-bit colour into the text of a chosen form, and turns a form into its stable name and
 * back. WriteColour switches on the form: whole-number forms are built by WholeNumbers, hex
 * literals by ValueHexLiteral, and the perceptual ones by PerceptualParts with their row of
 * PerceptualForms. That same table answers DecimalsOf and PerceptualPartTexts, so single parts and
 * full text share one rounding. Both tables are constant and searched from the front, and nothing
 * is kept between calls.
 */
#include "ColourForms.h"

#include "ColourNames.h"
#include "ColourSpaces.h"
#include "DecimalConversion.h"
#include "HexText.h"
#include "Hsl.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace tinctara {
namespace {

struct FormName {
    ColourForm form;
    std::string_view name;
};

// Searched by form and by name, and the first match wins, so a form or a name entered twice would
// hide its later row.
constexpr FormName FormNames[] = {
    {ColourForm::Hex, "hex"},
    {ColourForm::CssHex, "css-hex"},
    {ColourForm::CssRgb, "css-rgb"},
    {ColourForm::Hsl, "hsl"},
    {ColourForm::Value, "value"},
    {ColourForm::ValueRedHigh, "value-red-high"},
    {ColourForm::CColorref, "c-colorref"},
    {ColourForm::Vb, "vb"},
    {ColourForm::Win32Rgb, "win32-rgb"},
    {ColourForm::Components, "components"},
    {ColourForm::Hsv, "hsv"},
    {ColourForm::Hwb, "hwb"},
    {ColourForm::Cmyk, "cmyk"},
    {ColourForm::Xyz, "xyz"},
    {ColourForm::Lab, "lab"},
    {ColourForm::Lch, "lch"},
    {ColourForm::Oklab, "oklab"},
    {ColourForm::Oklch, "oklch"},
    {ColourForm::Pascal, "pascal"},
    {ColourForm::Name, "name"},
};
// Compares the counts only: a form added to AllColourForms without a row here stops the build,
// while which form each row holds is not compared.
static_assert(std::size(FormNames) == std::size(AllColourForms));

// Whole numbers between prefix and suffix, parted by separator, unit after each from the
// firstWithUnit on, built in one string: rgb(255, 128, 0), hsl(30, 100%, 50%).
template <size_t Count>
std::string WholeNumbers(std::string_view prefix, std::array<int, Count> numbers,
                         std::string_view separator, size_t firstWithUnit, std::string_view unit,
                         std::string_view suffix) {
    std::string text;
    // Five characters a number is an estimate to avoid regrowth; a longer number would just make
    // the string grow. For rgb(255, 128, 0) it reserves 4 + 3 * (5 + 2 + 0) + 1 = 26 characters,
    // of which 16 are used.
    text.reserve(prefix.size() + Count * (5 + separator.size() + unit.size()) + suffix.size());
    text.append(prefix);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A 32-bit int takes at most eleven characters, sign included, so to_chars has room and
        // its error code is not looked at.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, numbers[i]).ptr;
        text.append(i == 0 ? "" : separator)
            .append(digits, end)
            .append(i >= firstWithUnit ? unit : "");
    }
    return text.append(suffix);
}

// The unit starts at the second number because the first is a hue in the forms that have a unit;
// with an empty unit the result is a plain comma list, which ComponentList relies on.
std::string ThreeNumbers(std::string_view prefix, std::array<int, 3> numbers, std::string_view unit,
                         std::string_view suffix) {
    return WholeNumbers(prefix, numbers, ", ", 1, unit, suffix);
}

struct PerceptualForm {
    ColourForm form;
    ColourSpace space;
    std::string_view prefix;
    PartDecimals decimals;
    // True where the third part is a hue in degrees, which PerceptualParts rounds and zeroes by
    // rules of its own.
    bool polar;
};

// The decimals are the fewest with which the round trip over every 8-bit colour holds.
constexpr PerceptualForm PerceptualForms[] = {
    {ColourForm::Xyz, ColourSpace::XyzD65, "color(xyz-d65 ", {5, 4, 4}, false},
    {ColourForm::Lab, ColourSpace::Lab, "lab(", {2, 2, 2}, false},
    {ColourForm::Lch, ColourSpace::Lch, "lch(", {2, 2, 2}, true},
    {ColourForm::Oklab, ColourSpace::Oklab, "oklab(", {4, 5, 5}, false},
    {ColourForm::Oklch, ColourSpace::Oklch, "oklch(", {4, 5, 2}, true},
};

// Points into the constant table, so the result stays valid; null marks a form that is not
// perceptual.
const PerceptualForm *PerceptualFormOf(ColourForm form) {
    const auto *entry = std::find_if(std::begin(PerceptualForms), std::end(PerceptualForms),
                                     [form](const PerceptualForm &p) { return p.form == form; });
    return entry == std::end(PerceptualForms) ? nullptr : entry;
}

// The number rounded to the decimals, trailing zeros left out and never "-0": 0.4, 12, -3.25.
void AppendNumber(std::string &text, double number, int decimals) {
    // Room enough for the numbers of 8-bit colours, which have at most three digits before the
    // point and five after it.
    char digits[40];
    auto end =
        std::to_chars(digits, digits + sizeof digits, number, std::chars_format::fixed, decimals)
            .ptr;
    // Zeros are dropped only behind a point, or 100 written with no decimals would shrink to 1.
    // 0.4000 becomes 0.4, and 12.00 first becomes "12." and then 12.
    if (std::find(digits, end, '.') != end) {
        while (end[-1] == '0') {
            --end;
        }
        if (end[-1] == '.') {
            --end;
        }
    }
    char *start = digits;
    // Must follow the trimming: -0.001 to two decimals is "-0.00", which is "-0" only once its
    // zeros are gone.
    if (std::string_view(digits, static_cast<size_t>(end - digits)) == "-0") {
        ++start;
    }
    text.append(start, end);
}

std::array<std::string, 3> PerceptualParts(const PerceptualForm &form, Rgb colour) {
    Triple parts = CoordinatesOf(form.space, colour);
    const int decimals[] = {form.decimals.first, form.decimals.second, form.decimals.third};
    if (form.polar) {
        // A grey has no hue: where its chroma is written as 0, so is its hue; a hue that rounds
        // up to 360 is written as 0.
        const double scale = std::pow(10.0, decimals[2]);
        // The hue is rounded here, ahead of AppendNumber, so that the test below sees the value as
        // it will be written: 359.996 to two decimals is 360 and becomes 0.
        parts[2] = std::round(parts[2] * scale) / scale;
        // The chroma is tested at its own decimals: 0.004 with two gives round(0.4) = 0. Without
        // this a grey would show the arbitrary angle that rounding errors in its near-zero
        // coordinates produce.
        if (parts[2] >= 360 || std::round(parts[1] * std::pow(10.0, decimals[1])) == 0) {
            parts[2] = 0;
        }
    }
    std::array<std::string, 3> texts;
    for (size_t i = 0; i < parts.size(); ++i) {
        AppendNumber(texts[i], parts[i], decimals[i]);
    }
    return texts;
}

std::string Perceptual(const PerceptualForm &form, Rgb colour) {
    const std::array<std::string, 3> parts = PerceptualParts(form, colour);
    // The prefix brings its own bracket and, for xyz, the space name with a blank after it, so
    // just the parts and the closing bracket are added.
    std::string text(form.prefix);
    text.append(parts[0]).append(" ").append(parts[1]).append(" ").append(parts[2]);
    return text.append(")");
}

std::string NameText(Rgb colour) {
    const NearestName nearest = NearestColourName(colour);
    const std::string_view name = CssNamedColours[nearest.index].name;
    return nearest.exact ? std::string(name) : "≈ " + std::string(name);
}

std::string ComponentList(std::string_view prefix, Rgb colour, std::string_view suffix) {
    return ThreeNumbers(prefix, {colour.red, colour.green, colour.blue}, {}, suffix);
}

// The value with red in the low byte as eight hex digits, the top byte zero, between prefix and
// suffix: 0x000080FF.
std::string ValueHexLiteral(std::string_view prefix, Rgb colour, std::string_view suffix) {
    std::string text;
    text.reserve(prefix.size() + 8 + suffix.size());
    text.append(prefix).append("00");
    // Blue goes first because the first argument becomes the leading pair of digits: 255, 128, 0
    // gives 0080FF, and with the "00" before it 000080FF.
    return text.append(ComponentsToFF(colour.blue, colour.green, colour.red)).append(suffix);
}

} // namespace

ColourFormGroup GroupOf(ColourForm form) {
    switch (form) {
    case ColourForm::CssHex:
    case ColourForm::CssRgb:
    case ColourForm::Hsl:
    case ColourForm::Hsv:
    case ColourForm::Hwb:
    case ColourForm::Cmyk:
    case ColourForm::Name:
        return ColourFormGroup::Web;
    case ColourForm::Xyz:
    case ColourForm::Lab:
    case ColourForm::Lch:
    case ColourForm::Oklab:
    case ColourForm::Oklch:
        return ColourFormGroup::Perceptual;
    // Takes the hex, value, literal and component forms. A new form lands here too unless it is
    // given a case above, and the compiler will not point that out.
    default:
        return ColourFormGroup::Integer;
    }
}

std::optional<PartDecimals> DecimalsOf(ColourForm form) {
    if (const PerceptualForm *perceptual = PerceptualFormOf(form)) {
        return perceptual->decimals;
    }
    return std::nullopt;
}

// Returns the very strings that WriteColour joins for the same form, including the hue of 0 for a
// grey.
std::optional<std::array<std::string, 3>> PerceptualPartTexts(ColourForm form, Rgb colour) {
    if (const PerceptualForm *perceptual = PerceptualFormOf(form)) {
        return PerceptualParts(*perceptual, colour);
    }
    return std::nullopt;
}

// The view refers to a string literal and so outlives the call; a form without a row gives an
// empty view.
std::string_view ColourFormName(ColourForm form) {
    const auto *entry = std::find_if(std::begin(FormNames), std::end(FormNames),
                                     [form](const FormName &n) { return n.form == form; });
    return entry == std::end(FormNames) ? std::string_view() : entry->name;
}

// Case counts, so "HSL" finds nothing. ParseColourFormsFile uses this look-up to refuse user forms
// that take a built-in name.
std::optional<ColourForm> ColourFormNamed(std::string_view name) {
    const auto *entry = std::find_if(std::begin(FormNames), std::end(FormNames),
                                     [name](const FormName &n) { return n.name == name; });
    if (entry == std::end(FormNames)) {
        return std::nullopt;
    }
    return entry->form;
}

std::string WriteColour(ColourForm form, Rgb colour) {
    // There is no default case, so a compiler that warns about unhandled enumerators can report a
    // form added without its text.
    switch (form) {
    case ColourForm::Hex:
        return ComponentsToFF(colour.red, colour.green, colour.blue);
    case ColourForm::CssHex:
        return '#' + LowerCaseFF(ComponentsToFF(colour.red, colour.green, colour.blue));
    case ColourForm::CssRgb:
        return ComponentList("rgb(", colour, ")");
    case ColourForm::Hsl: {
        const WholeHsl hsl = HslOf(colour);
        return ThreeNumbers("hsl(", {hsl.hue, hsl.saturation, hsl.lightness}, "%", ")");
    }
    case ColourForm::Value:
        // The first argument fills the low byte: 255 + 128 * 256 + 0 * 65536 = 33023.
        return ValueText(Compose1677(colour.red, colour.green, colour.blue));
    case ColourForm::ValueRedHigh:
        // Red and blue trade places, which puts red in the high byte: 0 + 128 * 256 + 255 * 65536
        // = 16744448.
        return ValueText(Compose1677(colour.blue, colour.green, colour.red));
    case ColourForm::CColorref:
        return ValueHexLiteral("0x", colour, {});
    case ColourForm::Vb:
        return ValueHexLiteral("&H", colour, "&");
    case ColourForm::Win32Rgb:
        return ComponentList("RGB(", colour, ")");
    case ColourForm::Components:
        return ComponentList({}, colour, {});
    case ColourForm::Hsv: {
        const WholeHsv hsv = HsvOf(colour);
        return ThreeNumbers("hsv(", {hsv.hue, hsv.saturation, hsv.value}, "%", ")");
    }
    case ColourForm::Hwb: {
        const WholeHwb hwb = HwbOf(colour);
        // The count is spelled out because it cannot be deduced from a braced list.
        return WholeNumbers<3>("hwb(", {hwb.hue, hwb.whiteness, hwb.blackness}, " ", 1, "%", ")");
    }
    case ColourForm::Cmyk:
        // The unit starts at index 0, since cmyk has no hue and its four numbers are percentages.
        return WholeNumbers("cmyk(", CmykOf(colour), ", ", 0, "%", ")");
    case ColourForm::Xyz:
    case ColourForm::Lab:
    case ColourForm::Lch:
    case ColourForm::Oklab:
    case ColourForm::Oklch:
        // The pointer is used without a null test, so each form listed above must keep its row in
        // PerceptualForms.
        return Perceptual(*PerceptualFormOf(form), colour);
    case ColourForm::Pascal:
        return ValueHexLiteral("$", colour, {});
    case ColourForm::Name:
        return NameText(colour);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace tinctara
