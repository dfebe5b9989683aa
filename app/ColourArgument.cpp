#include "ColourArgument.h"

#include "Quoted.h"
#include "model/Contrast.h"
#include "model/DecimalConversion.h"
#include "model/HexText.h"
#include "model/InputNotations.h"
#include "model/NumberText.h"
#include "window/Texts.h"

#include <QStringList>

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

} // namespace

ColourReading ReadHexArgument(const QString &text) {
    ColorState state = StartupState();
    const HexRefusal refusal = ActFFto255(state, text.toStdU32String());
    if (refusal != HexRefusal::None) {
        return {std::nullopt, HexRefusalText(refusal).toStdString()};
    }
    return Completed(state);
}

ColourReading ReadValueArgument(const QString &text) {
    ColorState state = StartupState();
    Act1677to255(state, text.toStdU32String());
    return Completed(state);
}

ColourReading ReadRgbArgument(const QString &text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) {
        return {std::nullopt, "--rgb takes three components R,G,B, each 0 to 255; " +
                                  Quoted(text).toStdString() + " has " +
                                  std::to_string(parts.size())};
    }
    ColorState state = StartupState();
    state.InRed = static_cast<int16_t>(TrimInt255(parts[0].toStdU32String()));
    state.InGreen = static_cast<int16_t>(TrimInt255(parts[1].toStdU32String()));
    state.InBlue = static_cast<int16_t>(TrimInt255(parts[2].toStdU32String()));
    return Completed(state);
}

std::string ColourLine(const ColorState &state) {
    return state.InFFstr + ' ' + ValueText(state.In1677) + ' ' + ComponentText(state.InRed) + ',' +
           ComponentText(state.InGreen) + ',' + ComponentText(state.InBlue);
}

std::string ContrastLine(const ColorState &one, const ColorState &other) {
    const double ratio = ContrastRatio(InputRgb(one), InputRgb(other));
    const int hundredths = ContrastHundredths(ratio);
    std::string line = std::to_string(hundredths / 100) + '.' +
                       std::to_string(hundredths / 10 % 10) + std::to_string(hundredths % 10) +
                       ":1";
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
