#include "ColourNotations.h"

#include "QtRgb.h"
#include "model/ColourForms.h"

namespace tinctara {

// The window's three notations are three of the colour forms.
ColourNotations NotationsOf(const QColor &colour) {
    const Rgb rgb = RgbFromQColor(colour);
    auto written = [rgb](ColourForm form) {
        return QString::fromStdString(WriteColour(form, rgb));
    };
    return {written(ColourForm::Hex), written(ColourForm::Value), written(ColourForm::Components)};
}

} // namespace tinctara
