/*
 * Writes a colour as text in a chosen form, and translates between forms and their stable names.
 * Both name lookups search one table, so a form's name is spelled in a single place. WriteColour
 * selects the form and leaves the layouts that several forms share to two builders, one for
 * comma-separated numbers and one for prefixed hex literals. No state is kept between calls.
 */
#include "ColourForms.h"

#include "DecimalConversion.h"
#include "HexText.h"
#include "Hsl.h"
#include "NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

namespace tinctara {
namespace {

struct FormName {
    ColourForm form;
    std::string_view name;
};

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
};
// Compares the counts only: a form added to one list and not to the other stops the build.
static_assert(std::size(FormNames) == std::size(AllColourForms));

// "prefix1, 2unit, 3unitsuffix", built in one string: rgb(255, 128, 0), hsl(30, 100%, 50%).
std::string ThreeNumbers(std::string_view prefix, std::array<int, 3> numbers, std::string_view unit,
                         std::string_view suffix) {
    std::string text;
    // Five characters per number cover three digits and a comma with its blank; the unit is
    // counted twice because the first number goes without it.
    text.reserve(prefix.size() + 3 * 5 + 2 * unit.size() + suffix.size());
    text.append(prefix);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The longest int, -2147483648, takes 11 characters, so to_chars always has room and its
        // error code needs no check.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, numbers[i]).ptr;
        // The first number carries no unit because a hue is written bare, as in hsl(30, 100%,
        // 50%).
        text.append(i == 0 ? "" : ", ").append(digits, end).append(i == 0 ? "" : unit);
    }
    return text.append(suffix);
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
    // Blue goes first, so that red ends up in the low byte: orange (255, 128, 0) gives 00, 00, 80,
    // FF.
    return text.append(ComponentsToFF(colour.blue, colour.green, colour.red)).append(suffix);
}

} // namespace

std::string_view ColourFormName(ColourForm form) {
    const auto *entry = std::find_if(std::begin(FormNames), std::end(FormNames),
                                     [form](const FormName &n) { return n.form == form; });
    // A form without an entry gives an empty view; the others view string literals, which stay
    // valid for the whole run.
    return entry == std::end(FormNames) ? std::string_view() : entry->name;
}

std::optional<ColourForm> ColourFormNamed(std::string_view name) {
    const auto *entry = std::find_if(std::begin(FormNames), std::end(FormNames),
                                     [name](const FormName &n) { return n.name == name; });
    if (entry == std::end(FormNames)) {
        return std::nullopt;
    }
    return entry->form;
}

std::string WriteColour(ColourForm form, Rgb colour) {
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
        return ValueText(Compose1677(colour.red, colour.green, colour.blue));
    case ColourForm::ValueRedHigh:
        // Swapping red and blue puts red in the high byte: for orange, 0 + 256 * 128 + 65536 * 255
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
    }
    // Reached only with a value that is none of the cases above.
    return {};
}

} // namespace tinctara
