#pragma once

#include "model/ColourTextReading.h"

#include <QColor>
#include <QStringView>

#include <optional>
#include <variant>

namespace tinctara {

// What a text handed over by another program holds: one colour, or a number that it leaves to
// be read in more than one way.
using HandedColour = std::variant<QColor, AmbiguousNumber>;

// A colour name that QColor knows, as a whole opaque colour; blanks around the name do not
// count. QColor's "#" texts with alpha or more bits are no name and hold no colour.
std::optional<QColor> ColourFromName(QStringView text);

// The colour in a text users carry between programs: any colour form (model/
// ColourTextReading.h), or a colour name for a text that is no form at all. A form refused as
// such (a component above 255, a value above 24 bits) and any other text hold no colour.
std::optional<HandedColour> ColourFromText(QStringView text);

} // namespace tinctara
