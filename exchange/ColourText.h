#pragma once

#include "model/ColourTextReading.h"

#include <QColor>
#include <QStringView>

#include <optional>
#include <variant>

namespace tinctara {

// What a text handed over by another program holds: one colour, a number or eight hex digits
// that it leaves to be read in more than one way, a colour from outside sRGB mapped into it, or
// a refusal whose reason the user must hear (translucent, a Pascal system colour).
using HandedColour =
    std::variant<Rgb, AmbiguousNumber, AlphaReadings, OutOfGamut, ColourTextRefusal>;

// A colour name that QColor knows, as a whole opaque colour; blanks around the name do not
// count. QColor's "#" texts with alpha or more bits are no name and hold no colour.
std::optional<QColor> ColourFromName(QStringView text);

// The colour in a text users carry between programs: any colour form (model/
// ColourTextReading.h), or a colour name for a text that is no form at all. A translucent colour
// and a Pascal system colour give their refusal; any other form refused as such (a component
// above 255, a value above 24 bits) and any other text hold no colour.
std::optional<HandedColour> ColourFromText(QStringView text);

} // namespace tinctara
