/*
 * Turns the text of a colour option into a ColourReading, and colours and contrasts into lines for
 * the terminal. The Read functions leave the parsing to the model's box and colour-text functions;
 * what they add is the choice between colour, refusal and note, and its wording.
 * ReadColourArgument has the most outcomes: it takes the alternatives of a ColourTextReading one
 * by one and tries a colour name last. Nothing is kept between calls, and sentences are translated
 * at each call, while the codes for levels and visions stay the same in every language.
 */
#include "ColourArgument.h"

#include "CommandLineTexts.h"
#include "Quoted.h"
#include "exchange/ColourText.h"
#include "model/ColourForms.h"
#include "model/ColourTextReading.h"
#include "model/ColourVision.h"
#include "model/Contrast.h"
#include "model/DecimalConversion.h"
#include "model/HexText.h"
#include "model/InputBoxes.h"
#include "model/NumberText.h"
#include "window/Texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>
#include <variant>

namespace tinctara {
namespace {

// The words of the context "ColourArgument" in the user's language, with %1, %2 ... filled in.
template <typename... Arguments>
std::string Said(const char *source, const Arguments &...arguments) {
    // The text is looked up at run time, so a source string has to be marked with
    // QT_TRANSLATE_NOOP in this same context to be found by the translation tools.
    QString text = QCoreApplication::translate("ColourArgument", source);
    if constexpr (sizeof...(arguments) > 0) {
        // All arguments go into one arg() call. Chained calls would search the text already filled
        // in, so a "%2" typed by the user and quoted as %1 would be replaced as well.
        text = text.arg(arguments...);
    }
    return text.toStdString();
}

QString Hex(Rgb c) {
    return QString::fromStdString(ComponentsToFF(c.red, c.green, c.blue));
}

const char *LevelCode(ContrastLevel level) {
    switch (level) {
    case ContrastLevel::AA:
        return "AA";
    case ContrastLevel::AAA:
        return "AAA";
    case ContrastLevel::LargeAA:
        return "large-AA";
    case ContrastLevel::LargeAAA:
        return "large-AAA";
    }
    return "";
}

// A vision as --vision names it, a word for scripts like the level codes.
const char *VisionCode(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Protanomaly:
        return "protanomaly";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Deuteranomaly:
        return "deuteranomaly";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Tritanomaly:
        return "tritanomaly";
    // Leaves the switch for the last return, which gives the function a result on every path.
    case Vision::Achromatopsia:
        break;
    }
    return "achromatopsia";
}

// Each reading of a number with the option that gives it.
std::string ReadingsText(const AmbiguousNumber &readings) {
    // One number serves both options, since --value-red-high reads it as --value does and then
    // swaps red and blue. 33023, which is 0x0080FF, gives FF8000 with red in the low byte and
    // 0080FF with red in the high byte.
    const std::string value =
        ValueText(Compose1677(readings.redLow.red, readings.redLow.green, readings.redLow.blue));
    const QString number = QString::fromStdString(value);
    std::string text =
        Said(QT_TRANSLATE_NOOP("ColourArgument", "red in the low byte: %1 (--value %2)"),
             Hex(readings.redLow), number);
    // The two byte orders agree when red equals blue, as in a grey; the second reading would then
    // repeat the first.
    if (readings.redHigh != readings.redLow) {
        text += Said(
            QT_TRANSLATE_NOOP("ColourArgument", "; red in the high byte: %1 (--value-red-high %2)"),
            Hex(readings.redHigh), number);
    }
    if (readings.hexText) {
        // %1 stands twice in this text and the one argument fills both places.
        text += Said(QT_TRANSLATE_NOOP("ColourArgument", "; the hex text: %1 (--hex %1)"),
                     Hex(*readings.hexText));
    }
    return text;
}

// Each reading of eight hex digits: the colour and the option that gives it, or that it is
// translucent.
std::string AlphaReadingsText(const AlphaReadings &readings) {
    // Builds one half of the line. The option offered is --hex with six digits, where no alpha is
    // left to be misread: FF8000FF gives "RRGGBBAA: FF8000 (--hex FF8000); AARRGGBB: 8000FF (--hex
    // 8000FF)". An empty colour marks a translucent reading, for which there is no option to
    // offer.
    const auto reading = [](const char *name, const std::optional<Rgb> &colour) {
        if (!colour) {
            return std::string(name) + ": " +
                   Said(QT_TRANSLATE_NOOP("ColourArgument", "translucent"));
        }
        const std::string hex = ComponentsToFF(colour->red, colour->green, colour->blue);
        return std::string(name) + ": " + hex + " (--hex " + hex + ")";
    };
    return reading("RRGGBBAA", readings.rrggbbaa) + "; " + reading("AARRGGBB", readings.aarrggbb);
}

std::string RefusalText(ColourTextRefusal refusal, const QString &text) {
    switch (refusal) {
    // Shares the general sentence after the switch; ReadColourArgument comes here with this
    // refusal once the text has failed as a colour name too.
    case ColourTextRefusal::NotAForm:
        break;
    case ColourTextRefusal::ValueAbove16777215:
        return Said(QT_TRANSLATE_NOOP("ColourArgument",
                                      "--colour: %1 is above 16777215, the largest 24-bit value"),
                    Quoted(text));
    case ColourTextRefusal::TopByteNotZero:
        return Said(QT_TRANSLATE_NOOP("ColourArgument",
                                      "--colour: %1 has a top byte that is not zero; a 24-bit "
                                      "value has six hex digits"),
                    Quoted(text));
    case ColourTextRefusal::ComponentAbove255:
        return Said(QT_TRANSLATE_NOOP("ColourArgument", "--colour: %1 has a component above 255"),
                    Quoted(text));
    case ColourTextRefusal::HslOutOfRange:
        return Said(QT_TRANSLATE_NOOP("ColourArgument",
                                      "--colour: %1 has a hue above 360 or a percentage above 100"),
                    Quoted(text));
    case ColourTextRefusal::PartOutOfRange:
        return Said(QT_TRANSLATE_NOOP("ColourArgument", "--colour: %1 has a part out of its range"),
                    Quoted(text));
    case ColourTextRefusal::Translucent:
        return Said(QT_TRANSLATE_NOOP("ColourArgument",
                                      "--colour: %1 is translucent; Tinctara's colours are opaque"),
                    Quoted(text));
    case ColourTextRefusal::PascalSystemColour:
        return Said(QT_TRANSLATE_NOOP("ColourArgument",
                                      "--colour: %1 is a system or palette colour of Pascal and "
                                      "Delphi, not a colour value"),
                    Quoted(text));
    }
    return Said(QT_TRANSLATE_NOOP("ColourArgument",
                                  "--colour takes a colour form or a colour name; %1 is neither "
                                  "(--list-formats shows the forms)"),
                Quoted(text));
}

// The ratio rounded down to hundredths and the levels it passes, "4.54:1 AA large-AA large-AAA",
// or "1.00:1 none".
std::string ContrastLevelsText(double ratio) {
    std::string line = ContrastRatioText(ratio);
    // The levels are judged on the exact ratio, not on the rounded text. Rounding down keeps the
    // two in step: 4.499 is shown as 4.49, not as a 4.50 that seems to reach the 4.5 of AA.
    const std::vector<ContrastLevel> levels = PassedLevels(ratio);
    if (levels.empty()) {
        return line + " none";
    }
    for (const ContrastLevel level : levels) {
        line += ' ';
        line += LevelCode(level);
    }
    return line;
}

} // namespace

ColourReading ReadHexArgument(const QString &option, const QString &text) {
    const std::variant<Rgb, HexRefusal> read = HexBoxColour(text.toStdU32String());
    if (const HexRefusal *refusal = std::get_if<HexRefusal>(&read)) {
        // This text is marked in the context "CommandLine", so it goes through CommandLineText;
        // Said would look in "ColourArgument" and miss its translation.
        return {std::nullopt, CommandLineText(HexArgumentRefusalText)
                                  .arg(option, Quoted(text), HexRefusalText(*refusal))
                                  .toStdString()};
    }
    return {std::get<Rgb>(read), {}};
}

ColourReading ReadValueArgument(const QString &text) {
    return {ValueBoxColour(text.toStdU32String()), {}};
}

ColourReading ReadValueRedHighArgument(const QString &text) {
    Rgb colour = ValueBoxColour(text.toStdU32String());
    // The value was read with red in the low byte, so red and blue are in each other's place:
    // 16744448 is 0xFF8000, read as 0000FF for blue, 80 for green and 00 for red, and the swap
    // makes it FF8000.
    std::swap(colour.red, colour.blue);
    return {colour, {}};
}

ColourReading ReadRgbArgument(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(','));
    // The count has to be right before parts[0] to parts[2] are used. Empty parts are kept by
    // split(): "255,128," has three parts and goes on with an empty last one, while an empty text
    // has one part and is refused.
    if (parts.size() != 3) {
        return {
            std::nullopt,
            Said(QT_TRANSLATE_NOOP("ColourArgument",
                                   "--rgb takes three components R,G,B, each 0 to 255; %1 has %2"),
                 Quoted(text), QString::number(parts.size()))};
    }
    return {ComponentBoxesColour(parts[0].toStdU32String(), parts[1].toStdU32String(),
                                 parts[2].toStdU32String()),
            {}};
}

ColourReading ReadColourArgument(const QString &text) {
    const ColourTextReading reading = ReadColourText(text.toStdU32String());
    if (const Rgb *colour = std::get_if<Rgb>(&reading)) {
        return {*colour, {}};
    }
    if (const AmbiguousNumber *readings = std::get_if<AmbiguousNumber>(&reading)) {
        return {std::nullopt,
                Said(QT_TRANSLATE_NOOP("ColourArgument",
                                       "--colour: %1 can be read more than one way: %2"),
                     Quoted(text), QString::fromStdString(ReadingsText(*readings)))};
    }
    if (const AlphaReadings *readings = std::get_if<AlphaReadings>(&reading)) {
        return {std::nullopt,
                Said(QT_TRANSLATE_NOOP("ColourArgument",
                                       "--colour: %1 can be read more than one way: %2"),
                     Quoted(text), QString::fromStdString(AlphaReadingsText(*readings)))};
    }
    if (const OutOfGamut *outside = std::get_if<OutOfGamut>(&reading)) {
        const Rgb c = outside->mapped;
        // The colour counts as taken, so the refusal stays empty; a text there would make the
        // command line stop with an error instead of using the colour.
        ColourReading mapped{c};
        mapped.note =
            Said(QT_TRANSLATE_NOOP("ColourArgument", "--colour: %1 is outside sRGB; mapped to %2"),
                 Quoted(text), Hex(c));
        return mapped;
    }
    // The one alternative left. A new alternative of the variant needs its own branch above, or
    // std::get throws here.
    const ColourTextRefusal refusal = std::get<ColourTextRefusal>(reading);
    // Names are tried for this refusal alone, so a text that has the shape of a form but a value
    // out of range keeps its more exact message.
    if (refusal == ColourTextRefusal::NotAForm) {
        if (const std::optional<QColor> named = ColourFromName(text)) {
            return {Rgb{named->red(), named->green(), named->blue()}, {}};
        }
    }
    return {std::nullopt, RefusalText(refusal, text)};
}

std::string ColourLine(Rgb colour) {
    // Components lie between 0 and 255, so the cast to 16 bits loses nothing.
    const auto component = [](int value) { return ComponentText(static_cast<int16_t>(value)); };
    return WriteColour(ColourForm::Hex, colour) + ' ' + WriteColour(ColourForm::Value, colour) +
           ' ' + component(colour.red) + ',' + component(colour.green) + ',' +
           component(colour.blue);
}

std::string ContrastLine(Rgb one, Rgb other) {
    return ContrastLevelsText(ContrastRatio(one, other));
}

std::string VisionContrastLines(Rgb one, Rgb other) {
    std::string lines;
    for (const Vision vision : Visions) {
        lines += VisionCode(vision);
        lines += ' ';
        lines += ContrastLevelsText(ContrastRatioAsSeen(vision, one, other));
        // The last line ends with a line break too, unlike ContrastLine's result, so the caller
        // adds none.
        lines += '\n';
    }
    return lines;
}

} // namespace tinctara
