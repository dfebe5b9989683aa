#pragma once

// The ways a colour is written as text between programs. Each form has a short stable name,
// used on the command line and in the colour forms file; the captions users read belong to
// whoever shows the forms.

#include "Rgb.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tinctara {

// What each form writes for orange (255, 128, 0). "Red low" forms hold the 24-bit value with
// red in the low byte, as the window's value box does.
enum class ColourForm {
    Hex,          // FF8000: the window's own hex text
    CssHex,       // #ff8000
    CssRgb,       // rgb(255, 128, 0)
    Hsl,          // hsl(30, 100%, 50%): whole numbers, so not every colour comes back exactly
    Value,        // 33023: the 24-bit value, red low
    ValueRedHigh, // 16744448: the 24-bit value, red in the high byte
    CColorref,    // 0x000080FF: C hex literal of the value, red low
    Vb,           // &H000080FF&: Visual Basic hex literal of the value, red low
    Win32Rgb,     // RGB(255, 128, 0): the Windows macro and the Basic function
    Components,   // 255, 128, 0: the window's three component boxes
    Hsv,          // hsv(30, 100%, 100%): HSV, also called HSB, whole numbers as hsl
    Hwb,          // hwb(30 0% 0%): CSS's HWB, whole numbers
    Cmyk,         // cmyk(0%, 50%, 100%, 0%): the plain device formula, whole percent
    Xyz,          // color(xyz-d65 0.44 0.32 0.04): CSS's XYZ, D65
    Lab,          // lab(67 42 75): CSS's CIE Lab, D50
    Lch,          // lch(67 86 61): CSS's CIE LCh, D50
    Oklab,        // oklab(0.73 0.1 0.15): CSS's Oklab
    Oklch,        // oklch(0.73 0.19 56): CSS's OkLCh
    Pascal,       // $000080FF: Pascal's TColor, red low
    Name,         // darkorange, or "≈ darkorange" where the nearest CSS name is not exact
};

// Every form, in the order they are listed.
inline constexpr ColourForm AllColourForms[] = {
    ColourForm::Hex,      ColourForm::CssHex,       ColourForm::CssRgb,    ColourForm::Hsl,
    ColourForm::Value,    ColourForm::ValueRedHigh, ColourForm::CColorref, ColourForm::Vb,
    ColourForm::Win32Rgb, ColourForm::Components,   ColourForm::Hsv,       ColourForm::Hwb,
    ColourForm::Cmyk,     ColourForm::Xyz,          ColourForm::Lab,       ColourForm::Lch,
    ColourForm::Oklab,    ColourForm::Oklch,        ColourForm::Pascal,    ColourForm::Name,
};

// The groups Copy As shows the forms in.
enum class ColourFormGroup { Integer, Web, Perceptual };
ColourFormGroup GroupOf(ColourForm form);

// The decimals the perceptual forms write each part with: the fewest that bring every 8-bit
// colour back to itself. None for the other forms.
struct PartDecimals {
    int first = 0;
    int second = 0;
    int third = 0;
};
std::optional<PartDecimals> DecimalsOf(ColourForm form);

// The three numbers a perceptual form writes, each as it writes it: "67.82", "45.49", "74.84"
// for lab; none for the other forms.
std::optional<std::array<std::string, 3>> PerceptualPartTexts(ColourForm form, Rgb colour);

// The form's name: hex, css-hex, css-rgb, hsl, value, value-red-high, c-colorref, vb,
// win32-rgb, components, hsv, hwb, cmyk, xyz, lab, lch, oklab, oklch, pascal, name.
std::string_view ColourFormName(ColourForm form);

// The form of that name, compared exactly.
std::optional<ColourForm> ColourFormNamed(std::string_view name);

// The colour as the form writes it.
std::string WriteColour(ColourForm form, Rgb colour);

} // namespace tinctara
