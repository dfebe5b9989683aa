/*
 * Passes a colour, given directly or read from mime data, to the form as hex text, so both routes
 * end in enterHexColour.
 */
#include "ColourEntry.h"

#include "ColourNotations.h"
#include "ColourTransfer.h"
#include "Form1.h"

namespace tinctara {

void EnterColour(Form1 &window, const QColor &colour) {
    window.enterHexColour(NotationsOf(colour).hex);
}

bool EnterColourFrom(Form1 &window, const QMimeData *data) {
    const std::optional<QColor> colour = ColourFromMimeData(data);
    if (colour) {
        EnterColour(window, *colour);
    }
    return colour.has_value();
}

} // namespace tinctara
