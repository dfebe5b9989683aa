/*
 * Expands a template in one scan from left to right, copying plain text and looking up each name
 * in braces in a table of functions of the colour. A name the table does not know gives no text,
 * and the scan then copies it with its braces. Replacement text goes straight to the output and is
 * not scanned again.
 */
#include "ColourTemplate.h"

#include "ColourForms.h"
#include "HexText.h"
#include "Hsl.h"
#include "NumberText.h"

#include <optional>

namespace tinctara {
namespace {

// A placeholder's text; where lowerName is given, upperName gives the hex digits in upper case
// and lowerName the same in lower case.
struct Placeholder {
    std::string_view upperName;
    std::string_view lowerName;
    std::string (*text)(Rgb);
};

// The value with red in the low byte has blue as its leading hex digits, so VALUE-HEX passes the
// components in reverse: (255, 128, 0) gives 0080FF.
constexpr Placeholder Placeholders[] = {
    {"r", {}, [](Rgb c) { return ComponentText(c.red); }},
    {"g", {}, [](Rgb c) { return ComponentText(c.green); }},
    {"b", {}, [](Rgb c) { return ComponentText(c.blue); }},
    {"RR", "rr", [](Rgb c) { return Func255toFF(c.red); }},
    {"GG", "gg", [](Rgb c) { return Func255toFF(c.green); }},
    {"BB", "bb", [](Rgb c) { return Func255toFF(c.blue); }},
    {"value", {}, [](Rgb c) { return WriteColour(ColourForm::Value, c); }},
    {"value-red-high", {}, [](Rgb c) { return WriteColour(ColourForm::ValueRedHigh, c); }},
    {"VALUE-HEX", "value-hex", [](Rgb c) { return ComponentsToFF(c.blue, c.green, c.red); }},
    // The value with red in the high byte, as six hex digits, is the hex text.
    {"VALUE-RED-HIGH-HEX", "value-red-high-hex",
     [](Rgb c) { return WriteColour(ColourForm::Hex, c); }},
    {"h", {}, [](Rgb c) { return std::to_string(HslOf(c).hue); }},
    {"s", {}, [](Rgb c) { return std::to_string(HslOf(c).saturation); }},
    {"l", {}, [](Rgb c) { return std::to_string(HslOf(c).lightness); }},
};

std::optional<std::string> PlaceholderText(std::string_view name, Rgb colour) {
    for (const Placeholder &placeholder : Placeholders) {
        if (name == placeholder.upperName) {
            return placeholder.text(colour);
        }
        // Names match by exact case, so "Rr" is no placeholder. The test for an empty lowerName
        // keeps "{}" from matching the entries that have none.
        if (!placeholder.lowerName.empty() && name == placeholder.lowerName) {
            return LowerCaseFF(placeholder.text(colour));
        }
    }
    return std::nullopt;
}

} // namespace

std::string ExpandColourTemplate(std::string_view colourTemplate, Rgb colour) {
    std::string expanded;
    size_t at = 0;
    while (at < colourTemplate.size()) {
        const size_t open = colourTemplate.find('{', at);
        // Searching from the open brace leaves an earlier "}" as plain text: in "a}{r}" the
        // placeholder found is "{r}".
        const size_t close = colourTemplate.find('}', open == std::string_view::npos ? at : open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            break;
        }
        // "{{r}" keeps the first brace: the placeholder starts at the last "{" before "}".
        const size_t start = colourTemplate.rfind('{', close);
        expanded.append(colourTemplate.substr(at, start - at));
        const std::string_view name = colourTemplate.substr(start + 1, close - start - 1);
        if (const std::optional<std::string> text = PlaceholderText(name, colour)) {
            expanded.append(*text);
        } else {
            expanded.append(colourTemplate.substr(start, close - start + 1));
        }
        at = close + 1;
    }
    // Adds what follows the last pair of braces, or the whole template when there is none. at is
    // at most the size here, so substr cannot throw.
    expanded.append(colourTemplate.substr(at));
    return expanded;
}

} // namespace tinctara
