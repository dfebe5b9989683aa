#pragma once

// Every word of the Vision window, and the visions' names, which the main window's tuning for
// every vision names too. Each is marked for translation in the context "tinctara::Vision" and
// shown through VisionText; %1, %2 ... are filled in after.

#include "model/ColourVision.h"
#include "model/Contrast.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace tinctara {

// The text in the user's language.
QString VisionText(const char *text);

// "Deuteranopia", "Normal vision".
QString VisionName(Vision vision);

// The levels passed, "AA, AAA, large AA, large AAA", or "no level".
QString PassedLevelsText(const std::vector<ContrastLevel> &levels);

// What a screen reader says of a row: "Deuteranopia: contrast 3.12:1, passes large AA".
QString VisionRowDescription(Vision vision, double ratio);

inline constexpr const char *VisionWindowTitle = QT_TRANSLATE_NOOP("tinctara::Vision", "Vision");
inline constexpr const char *VisionIntroText = QT_TRANSLATE_NOOP(
    "Vision", "Each row: the input and output colours as that vision sees them, text in the "
              "output colour on the input colour, their contrast and the levels it passes. "
              "The anomalies are shown at severity 0.6 of 1.");
// The samples in each row: at the size of body text, and at the size WCAG calls large.
inline constexpr const char *BodyTextSample = QT_TRANSLATE_NOOP("tinctara::Vision", "Body text");
inline constexpr const char *LargeTextSample = QT_TRANSLATE_NOOP("tinctara::Vision", "Large text");

} // namespace tinctara
