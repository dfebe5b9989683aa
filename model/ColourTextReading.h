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
//   R, G, B       the three component boxes: three whole numbers parted by commas
//   N             a 24-bit value 0..16777215 in decimal: either byte order
//   0xH...        1 to 6 hex digits: either byte order; 7 or 8 digits: a C COLORREF, red low,
//                 whose top byte must be zero
//   &HH...&       1 to 8 hex digits, the closing "&" optional: Visual Basic, red low, the top
//                 byte zero
// A number that can be read in either byte order gives both readings, and six decimal digits
// their hex reading too, unless all are the same colour. A component above 255, an HSL part out of
// its range, a value above 16777215 and a top byte that is not zero are refused as such; any other
// text is no colour form at all (a caller may still read it as a colour name).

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

enum class ColourTextRefusal {
    NotAForm,           // none of the forms: perhaps a colour name
    ValueAbove16777215, // a decimal value that 24 bits do not hold
    TopByteNotZero,     // 0x or &H with seven or eight digits whose top byte is not zero
    ComponentAbove255,
    HslOutOfRange, // a hue above 360, a saturation or lightness above 100
};

using ColourTextReading = std::variant<Rgb, AmbiguousNumber, ColourTextRefusal>;

ColourTextReading ReadColourText(std::u32string_view text);

} // namespace tinctara
