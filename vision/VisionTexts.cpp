/*
 * Builds the texts that the rows show and speak. VisionText looks a string up in one fixed
 * translation context, and the other functions choose or join strings through it at each call, so
 * their results follow the translator installed at that moment. VisionRowDescription puts a name,
 * a ratio and the joined levels into one sentence.
 */
#include "VisionTexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace tinctara {

// Where no installed translator knows the text, translate returns the source text, so the English
// wording doubles as the fallback.
QString VisionText(const char *text) {
    return QCoreApplication::translate("tinctara::Vision", text);
}

QString VisionName(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Normal vision"));
    case Vision::Protanopia:
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Protanopia"));
    case Vision::Protanomaly:
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Protanomaly"));
    case Vision::Deuteranopia:
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Deuteranopia"));
    case Vision::Deuteranomaly:
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Deuteranomaly"));
    case Vision::Tritanopia:
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Tritanopia"));
    case Vision::Tritanomaly:
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Tritanomaly"));
    case Vision::Achromatopsia:
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        break;
    }
    return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "Achromatopsia"));
}

// Keeps the order of the given levels: AA followed by LargeAA reads "AA, large AA". The separator
// is translated as well.
QString PassedLevelsText(const std::vector<ContrastLevel> &levels) {
    if (levels.empty()) {
        return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "no level"));
    }
    QStringList names;
    for (const ContrastLevel level : levels) {
        switch (level) {
        case ContrastLevel::AA:
            names << VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "AA"));
            break;
        case ContrastLevel::AAA:
            names << VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "AAA"));
            break;
        case ContrastLevel::LargeAA:
            names << VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "large AA"));
            break;
        case ContrastLevel::LargeAAA:
            names << VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "large AAA"));
            break;
        }
    }
    return names.join(VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", ", ")));
}

// One arg call fills all three places in a single pass, so a percent sign inside a translated name
// or level is not taken for a place to fill.
QString VisionRowDescription(Vision vision, double ratio) {
    // %1: the vision, %2: the ratio, %3: the levels passed.
    return VisionText(QT_TRANSLATE_NOOP("tinctara::Vision", "%1: contrast %2, passes %3"))
        .arg(VisionName(vision), QString::fromStdString(ContrastRatioText(ratio)),
             PassedLevelsText(PassedLevels(ratio)));
}

} // namespace tinctara
