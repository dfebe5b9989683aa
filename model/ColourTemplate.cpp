/*
 * Expands a user's template by copying its text through and putting a colour's parts in place of
 * the placeholders it knows. ExpandColourTemplate finds the braces and cuts out the name between
 * them, PlaceholderText looks that name up in a constant table, and the entry's function writes
 * the text for the colour. A name the table lacks comes back as an empty optional, and the caller
 * then copies it with its braces. No state is kept between calls.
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
    // A lambda without captures converts to this plain function pointer, which lets the whole
    // table be constexpr.
    std::string (*text)(Rgb);
};

// One number of a perceptual form, as the form writes it.
std::string Part(ColourForm form, size_t index, Rgb colour) {
    // Where no part texts come back, three empty strings stand in, so the placeholder expands to
    // nothing. The index must be 0, 1 or 2, as it is not checked.
    return PerceptualPartTexts(form, colour).value_or(std::array<std::string, 3>{})[index];
}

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
    {"hsv-s", {}, [](Rgb c) { return std::to_string(HsvOf(c).saturation); }},
    {"hsv-v", {}, [](Rgb c) { return std::to_string(HsvOf(c).value); }},
    {"hwb-w", {}, [](Rgb c) { return std::to_string(HwbOf(c).whiteness); }},
    {"hwb-b", {}, [](Rgb c) { return std::to_string(HwbOf(c).blackness); }},
    {"cmyk-c", {}, [](Rgb c) { return std::to_string(CmykOf(c)[0]); }},
    {"cmyk-m", {}, [](Rgb c) { return std::to_string(CmykOf(c)[1]); }},
    {"cmyk-y", {}, [](Rgb c) { return std::to_string(CmykOf(c)[2]); }},
    {"cmyk-k", {}, [](Rgb c) { return std::to_string(CmykOf(c)[3]); }},
    {"xyz-x", {}, [](Rgb c) { return Part(ColourForm::Xyz, 0, c); }},
    {"xyz-y", {}, [](Rgb c) { return Part(ColourForm::Xyz, 1, c); }},
    {"xyz-z", {}, [](Rgb c) { return Part(ColourForm::Xyz, 2, c); }},
    {"lab-l", {}, [](Rgb c) { return Part(ColourForm::Lab, 0, c); }},
    {"lab-a", {}, [](Rgb c) { return Part(ColourForm::Lab, 1, c); }},
    {"lab-b", {}, [](Rgb c) { return Part(ColourForm::Lab, 2, c); }},
    {"lch-l", {}, [](Rgb c) { return Part(ColourForm::Lch, 0, c); }},
    {"lch-c", {}, [](Rgb c) { return Part(ColourForm::Lch, 1, c); }},
    {"lch-h", {}, [](Rgb c) { return Part(ColourForm::Lch, 2, c); }},
    {"oklab-l", {}, [](Rgb c) { return Part(ColourForm::Oklab, 0, c); }},
    {"oklab-a", {}, [](Rgb c) { return Part(ColourForm::Oklab, 1, c); }},
    {"oklab-b", {}, [](Rgb c) { return Part(ColourForm::Oklab, 2, c); }},
    {"oklch-l", {}, [](Rgb c) { return Part(ColourForm::Oklch, 0, c); }},
    {"oklch-c", {}, [](Rgb c) { return Part(ColourForm::Oklch, 1, c); }},
    {"oklch-h", {}, [](Rgb c) { return Part(ColourForm::Oklch, 2, c); }},
    {"name", {}, [](Rgb c) { return WriteColour(ColourForm::Name, c); }},
};

std::optional<std::string> PlaceholderText(std::string_view name, Rgb colour) {
    for (const Placeholder &placeholder : Placeholders) {
        // Names are compared exactly, case included: {RR} and {rr} reach the same entry, while
        // {Rr} matches nothing.
        if (name == placeholder.upperName) {
            return placeholder.text(colour);
        }
        // Entries with a single spelling have an empty lowerName. Without the emptiness test the
        // name in "{}" would equal the first of these and turn into the red component.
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
        // Braces are ASCII, and the bytes of a longer UTF-8 character are all above 0x7F, so
        // cutting here never splits a character. The closing brace is sought after the opening
        // one, which leaves an earlier "}" as plain text.
        const size_t open = colourTemplate.find('{', at);
        const size_t close = colourTemplate.find('}', open == std::string_view::npos ? at : open);
        if (open == std::string_view::npos || close == std::string_view::npos) {
            break;
        }
        // "{{r}" keeps the first brace: the placeholder starts at the last "{" before "}".
        const size_t start = colourTemplate.rfind('{', close);
        // For "x{{r}" and red 255, start is 2: "x{" is copied here, then "255" follows.
        expanded.append(colourTemplate.substr(at, start - at));
        const std::string_view name = colourTemplate.substr(start + 1, close - start - 1);
        // The test is for presence, not for length: a known placeholder with an empty text still
        // disappears.
        if (const std::optional<std::string> text = PlaceholderText(name, colour)) {
            expanded.append(*text);
        } else {
            expanded.append(colourTemplate.substr(start, close - start + 1));
        }
        at = close + 1;
    }
    // Copies what follows the last placeholder, or the whole template if it has none. At the very
    // end, at equals the size, for which substr gives an empty view and does not throw.
    expanded.append(colourTemplate.substr(at));
    return expanded;
}

} // namespace tinctara
