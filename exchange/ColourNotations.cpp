/*
 * Writes one colour in several notations, using the model's number and hex conversions.
 */
#include "ColourNotations.h"

#include "model/DecimalConversion.h"
#include "model/HexText.h"
#include "model/NumberText.h"

namespace tinctara {

ColourNotations NotationsOf(const QColor &colour) {
    // QColor gives components from 0 to 255, so the narrower type loses nothing. Alpha is left
    // out.
    const auto red = static_cast<int16_t>(colour.red());
    const auto green = static_cast<int16_t>(colour.green());
    const auto blue = static_cast<int16_t>(colour.blue());
    // The values fill the members of ColourNotations by position, so their order here must follow
    // the declaration.
    return {QString::fromStdString(ComponentsToFF(red, green, blue)),
            QString::fromStdString(ValueText(Compose1677(red, green, blue))),
            QString::fromStdString(ComponentText(red) + ", " + ComponentText(green) + ", " +
                                   ComponentText(blue))};
}

} // namespace tinctara
