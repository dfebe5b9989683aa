#include "ColourText.h"

#include "desktop/QtRgb.h"

namespace tinctara {

std::optional<QColor> ColourFromName(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // QColor reads "#" texts of more lengths than a colour value has (with alpha, 12 bits,
    // 16 bits); the colour forms read the ones a user hands over.
    if (trimmed.isEmpty() || trimmed.startsWith(u'#')) {
        return std::nullopt;
    }
    const QColor named = QColor::fromString(trimmed);
    // "transparent" is a name QColor knows, but no colour a swatch could take.
    if (!named.isValid() || named.alpha() != 255) {
        return std::nullopt;
    }
    return named;
}

std::optional<HandedColour> ColourFromText(QStringView text) {
    const ColourTextReading reading = ReadColourText(text.toString().toStdU32String());
    if (const Rgb *colour = std::get_if<Rgb>(&reading)) {
        return *colour;
    }
    if (const AmbiguousNumber *readings = std::get_if<AmbiguousNumber>(&reading)) {
        return *readings;
    }
    if (const AlphaReadings *readings = std::get_if<AlphaReadings>(&reading)) {
        return *readings;
    }
    if (const OutOfGamut *mapped = std::get_if<OutOfGamut>(&reading)) {
        return *mapped;
    }
    switch (std::get<ColourTextRefusal>(reading)) {
    case ColourTextRefusal::NotAForm:
        if (const std::optional<QColor> named = ColourFromName(text)) {
            return RgbFromQColor(*named);
        }
        break;
    case ColourTextRefusal::Translucent:
    case ColourTextRefusal::PascalSystemColour:
        return std::get<ColourTextRefusal>(reading);
    default:
        break;
    }
    return std::nullopt;
}

} // namespace tinctara
