#pragma once

// The colour options read their text exactly as the window reads its input boxes and the
// colour texts it takes from other programs: the same model functions, for the colour alone.

#include "model/Rgb.h"

#include <QString>

#include <optional>
#include <string>

namespace tinctara {

// A colour option's reading: the colour, or the one line that refuses the text.
struct ColourReading {
    std::optional<Rgb> colour;
    std::string refusal = {}; // UTF-8
    // A line the user is told beside a colour taken, UTF-8: that it was mapped into sRGB.
    std::string note = {};
};

// --hex, or the option named, such as --contrast: the text as InFFTXT reads it; refused as
// BTN_FF refuses it, in a line that names the option and quotes the text.
ColourReading ReadHexArgument(const QString &option, const QString &text);
// --value: the text as In1677TXT reads it: rounded and clamped, never refused.
ColourReading ReadValueArgument(const QString &text);
// --value-red-high: the text as --value reads it, then red taken from the high byte.
ColourReading ReadValueRedHighArgument(const QString &text);
// --rgb: three texts split at commas, each as a component box reads it.
ColourReading ReadRgbArgument(const QString &text);
// --colour: any colour form, or a colour name as paste reads it; a number or eight hex digits
// that can be read in more than one way are refused with each reading and the option that gives
// it; a colour outside sRGB is taken as the gamut mapping gives it, with a note saying so.
ColourReading ReadColourArgument(const QString &text);

// The colour as one line of --print: "RRGGBB N R,G,B".
std::string ColourLine(Rgb colour);

// The contrast of two colours as one line of --contrast: the ratio rounded down to hundredths
// and the levels it passes, "4.54:1 AA large-AA large-AAA", or "1.00:1 none".
std::string ContrastLine(Rgb one, Rgb other);

// The same for each vision, a line each with the vision first, "deuteranopia 3.12:1 large-AA".
std::string VisionContrastLines(Rgb one, Rgb other);

} // namespace tinctara
