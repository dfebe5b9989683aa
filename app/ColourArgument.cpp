#include "ColourArgument.h"

#include "CommandLineTexts.h"
#include "Quoted.h"
#include "exchange/ColourText.h"
#include "model/ColourTextReading.h"
#include "model/Contrast.h"
#include "model/DecimalConversion.h"
#include "model/HexText.h"
#include "model/InputNotations.h"
#include "model/NumberText.h"
#include "window/Texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>
#include <variant>

namespace tinctara {
namespace {

// The steps every convert button runs after its conversion, for the input side.
ColourReading Completed(ColorState state) {
    ActUnder255toNotations(state);
    return {state, {}};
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

ColorState StartupState() {
    ColorState state;
    SetStartupColours(state);
    return state;
}

ColourReading ComponentsReading(int red, int green, int blue) {
    ColorState state = StartupState();
    state.InRed = static_cast<int16_t>(red);
    state.InGreen = static_cast<int16_t>(green);
    state.InBlue = static_cast<int16_t>(blue);
    return Completed(state);
}

// Each reading of a number with the option that gives it.
std::string ReadingsText(const AmbiguousNumber &readings) {
    const std::string value =
        ValueText(Compose1677(readings.redLow.red, readings.redLow.green, readings.redLow.blue));
    const auto hex = [](Rgb c) { return ComponentsToFF(c.red, c.green, c.blue); };
    std::string text = "red in the low byte: " + hex(readings.redLow) + " (--value " + value + ")";
    if (readings.redHigh != readings.redLow) {
        text += "; red in the high byte: " + hex(readings.redHigh) + " (--value-red-high " + value +
                ")";
    }
    if (readings.hexText) {
        text +=
            "; the hex text: " + hex(*readings.hexText) + " (--hex " + hex(*readings.hexText) + ")";
    }
    return text;
}

std::string Words(const char *source) {
    return QCoreApplication::translate("ColourArgument", source).toStdString();
}

// Each reading of eight hex digits: the colour and the option that gives it, or that it is
// translucent.
std::string AlphaReadingsText(const AlphaReadings &readings) {
    const auto reading = [](const char *name, const std::optional<Rgb> &colour) {
        if (!colour) {
            return std::string(name) + ": " +
                   Words(QT_TRANSLATE_NOOP("ColourArgument", "translucent"));
        }
        const std::string hex = ComponentsToFF(colour->red, colour->green, colour->blue);
        return std::string(name) + ": " + hex + " (--hex " + hex + ")";
    };
    return reading("RRGGBBAA", readings.rrggbbaa) + "; " + reading("AARRGGBB", readings.aarrggbb);
}

std::string RefusalText(ColourTextRefusal refusal, const QString &text) {
    switch (refusal) {
    case ColourTextRefusal::NotAForm:
        break;
    case ColourTextRefusal::ValueAbove16777215:
        return "--colour: " + Quoted(text).toStdString() +
               " is above 16777215, the largest 24-bit value";
    case ColourTextRefusal::TopByteNotZero:
        return "--colour: " + Quoted(text).toStdString() +
               " has a top byte that is not zero; a 24-bit value has six hex digits";
    case ColourTextRefusal::ComponentAbove255:
        return "--colour: " + Quoted(text).toStdString() + " has a component above 255";
    case ColourTextRefusal::HslOutOfRange:
        return "--colour: " + Quoted(text).toStdString() +
               " has a hue above 360 or a percentage above 100";
    case ColourTextRefusal::PartOutOfRange:
        return "--colour: " + Quoted(text).toStdString() +
               Words(QT_TRANSLATE_NOOP("ColourArgument", " has a part out of its range"));
    case ColourTextRefusal::Translucent:
        return "--colour: " + Quoted(text).toStdString() +
               Words(QT_TRANSLATE_NOOP("ColourArgument",
                                       " is translucent; Tinctara's colours are opaque"));
    case ColourTextRefusal::PascalSystemColour:
        return "--colour: " + Quoted(text).toStdString() +
               Words(QT_TRANSLATE_NOOP("ColourArgument",
                                       " is a system or palette colour of Pascal and Delphi, "
                                       "not a colour value"));
    }
    return "--colour takes a colour form or a colour name; " + Quoted(text).toStdString() +
           " is neither (--list-formats shows the forms)";
}

} // namespace

ColourReading ReadHexArgument(const QString &option, const QString &text) {
    ColorState state = StartupState();
    const HexRefusal refusal = ActFFto255(state, text.toStdU32String());
    if (refusal != HexRefusal::None) {
        return {std::nullopt, CommandLineText(HexArgumentRefusalText)
                                  .arg(option, Quoted(text), HexRefusalText(refusal))
                                  .toStdString()};
    }
    return Completed(state);
}

ColourReading ReadValueArgument(const QString &text) {
    ColorState state = StartupState();
    Act1677to255(state, text.toStdU32String());
    return Completed(state);
}

ColourReading ReadValueRedHighArgument(const QString &text) {
    ColorState state = StartupState();
    Act1677to255(state, text.toStdU32String());
    std::swap(state.InRed, state.InBlue);
    return Completed(state);
}

ColourReading ReadRgbArgument(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) {
        return {std::nullopt, "--rgb takes three components R,G,B, each 0 to 255; " +
                                  Quoted(text).toStdString() + " has " +
                                  std::to_string(parts.size())};
    }
    return ComponentsReading(static_cast<int>(TrimInt255(parts[0].toStdU32String())),
                             static_cast<int>(TrimInt255(parts[1].toStdU32String())),
                             static_cast<int>(TrimInt255(parts[2].toStdU32String())));
}

ColourReading ReadColourArgument(const QString &text) {
    const ColourTextReading reading = ReadColourText(text.toStdU32String());
    if (const Rgb *colour = std::get_if<Rgb>(&reading)) {
        return ComponentsReading(colour->red, colour->green, colour->blue);
    }
    if (const AmbiguousNumber *readings = std::get_if<AmbiguousNumber>(&reading)) {
        return {std::nullopt, "--colour: " + Quoted(text).toStdString() +
                                  " can be read more than one way: " + ReadingsText(*readings)};
    }
    if (const AlphaReadings *readings = std::get_if<AlphaReadings>(&reading)) {
        return {std::nullopt,
                "--colour: " + Quoted(text).toStdString() +
                    " can be read more than one way: " + AlphaReadingsText(*readings)};
    }
    if (const OutOfGamut *outside = std::get_if<OutOfGamut>(&reading)) {
        const Rgb c = outside->mapped;
        ColourReading mapped = ComponentsReading(c.red, c.green, c.blue);
        mapped.note = "--colour: " + Quoted(text).toStdString() +
                      Words(QT_TRANSLATE_NOOP("ColourArgument", " is outside sRGB; mapped to ")) +
                      ComponentsToFF(c.red, c.green, c.blue);
        return mapped;
    }
    const ColourTextRefusal refusal = std::get<ColourTextRefusal>(reading);
    if (refusal == ColourTextRefusal::NotAForm) {
        if (const std::optional<QColor> named = ColourFromName(text)) {
            return ComponentsReading(named->red(), named->green(), named->blue());
        }
    }
    return {std::nullopt, RefusalText(refusal, text)};
}

std::string ColourLine(const ColorState &state) {
    return state.InFFstr + ' ' + ValueText(state.In1677) + ' ' + ComponentText(state.InRed) + ',' +
           ComponentText(state.InGreen) + ',' + ComponentText(state.InBlue);
}

std::string ContrastLine(const ColorState &one, const ColorState &other) {
    const double ratio = ContrastRatio(InputRgb(one), InputRgb(other));
    std::string line = ContrastRatioText(ratio);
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

} // namespace tinctara
