#pragma once

// A colour's name as a user hears it, for tooltips, screen readers and the magnifier.

#include "model/Rgb.h"

#include <QString>

namespace tinctara {

// The nearest CSS colour name in words, "≈ " before it where it is not the colour's own:
// "≈ dark orange", "rebecca purple".
QString ColourNameText(Rgb colour);

// The line that names a colour beside its hex text, for tooltips and screen readers:
// "≈ dark orange, FF8000".
QString ColourNameLine(Rgb colour);

} // namespace tinctara
