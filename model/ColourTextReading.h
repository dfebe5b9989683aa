#pragma once

// Reading a colour from a text in any of the colour forms, as another program wrote it.
//
// Blanks (spaces, tabs, carriage returns, line feeds) around the text do not count; letters in
// prefixes, function names and hex digits may be of either case; numbers are ASCII decimal
// digits, whole, without sign. Inside a text, blanks mean spaces and tabs. What is read:
//   RRGGBB        six hex digits, exactly as the hex box reads them
//   #RRGGBB #RGB  CSS hex; #RGB doubles each digit
//   rgb(R, G, B)  CSS and the Windows macro RGB(R, G, B) alike: blanks around the parts and
//   rgb(R G B)    before "(" may be any; the parts are parted by commas or by blanks alone
//   hsl(H, S%, L%) CSS, parted the same way: H 0..360, S and L 0..100, each whole and "%"
//                 required; the nearest 8-bit colour
//   hsv(H, S%, V%) HSV (HSB), hwb(H W% B%), cmyk(C%, M%, Y%, K%): CSS numbers (decimals,
//                 percentages, "none", angles for a hue), a plain number a percentage
//   color(xyz-d65 X Y Z), lab(L a b), lch(L C H), oklab(L a b), oklch(L C H): CSS Color 4, its
//                 percentages and "none" included; a colour outside sRGB is mapped into it by
//                 CSS's gamut mapping and says so
//   ... / A       any of the functions above may end in "/ alpha": 1 or 100% only, as Tinctara's
//                 colours are opaque
//   #RGBA         CSS's hex with alpha; only an opaque one (alpha F or FF) is a colour
//   #RRGGBBAA     eight digits are CSS's RRGGBBAA and the AARRGGBB of Android and .NET alike:
//                 each reading that is opaque is given, and both where they differ
//   $H...         Pascal's TColor, 1 to 8 hex digits, red low; a top byte other than zero is a
//                 system or palette colour of that language
//   name          CSS Color 4's 148 colour names, "≈ " before one allowed
//   R, G, B       the three component boxes: three whole numbers parted by commas
//   N             a 24-bit value 0..16777215 in decimal: either byte order
//   0xH...        1 to 6 hex digits: either byte order; 7 or 8 digits: a C COLORREF, red low,
//                 whose top byte must be zero, or 0xFFRRGGBB: an opaque AARRGGBB
//   &HH...&       1 to 8 hex digits, the closing "&" optional: Visual Basic, red low, the top
//                 byte zero
// A number that can be read in either byte order gives both readings, and six decimal digits
// their hex reading too, unless all are the same colour. A component above 255, an HSL part out of
// its range, a value above 16777215 and a top byte that is not zero are refused as such; any other
// text is no colour form at all.

#include "Rgb.h"

#include <optional>
#include <string_view>
#include <variant>

namespace tinctara {

// The readings of a number that the text does not say how to read, at least two of them
// different colours.
struct AmbiguousNumber {
    Rgb redLow;  // the value with red in the low byte, as the window's value box reads it
    Rgb redHigh; // the value with red in the high byte, as 0xRRGGBB in web code
    // Six decimal digits are six hex digits too, as the hex box reads them: set where that
    // colour is neither of the two above (which may then be the same).
    std::optional<Rgb> hexText = std::nullopt;

    friend bool operator==(const AmbiguousNumber &, const AmbiguousNumber &) = default;
};

// The two readings of eight hex digits after "#": the colour of each that is opaque, none for
// one that is translucent; at least one is opaque, and they differ.
struct AlphaReadings {
    std::optional<Rgb> rrggbbaa; // CSS
    std::optional<Rgb> aarrggbb; // Android and .NET

    friend bool operator==(const AlphaReadings &, const AlphaReadings &) = default;
};

// A colour given outside sRGB, and the 8-bit colour that CSS's gamut mapping gives it.
struct OutOfGamut {
    Rgb mapped;

    friend bool operator==(const OutOfGamut &, const OutOfGamut &) = default;
};

enum class ColourTextRefusal {
    NotAForm,           // none of the forms: perhaps a colour name
    ValueAbove16777215, // a decimal value that 24 bits do not hold
    TopByteNotZero,     // 0x or &H with seven or eight digits whose top byte is not zero
    ComponentAbove255,
    HslOutOfRange,      // a hue above 360, a saturation or lightness above 100
    PartOutOfRange,     // an hsv(), hwb() or cmyk() percentage below 0 or above 100, or a
                        // number of the CSS Color 4 functions too large to convert
    Translucent,        // an alpha below 1 in every reading, or a colour named transparent
    PascalSystemColour, // $ with a top byte other than zero: a system or palette colour
};

using ColourTextReading =
    std::variant<Rgb, AmbiguousNumber, AlphaReadings, OutOfGamut, ColourTextRefusal>;

ColourTextReading ReadColourText(std::u32string_view text);

} // namespace tinctara
