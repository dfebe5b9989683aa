#pragma once

#include <QColor>
#include <QStringView>

#include <optional>

namespace tinctara {

// The colour in a text users carry between programs: "#RRGGBB", "RRGGBB", "#RGB",
// "rgb(R, G, B)" with components 0 to 255, or a colour name that QColor knows. Blanks around
// the text do not count; any other text holds no colour.
std::optional<QColor> ColourFromText(QStringView text);

} // namespace tinctara
