#pragma once

#include "model/ColourTextReading.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tinctara {

// The ways a text that another program handed over can be read.
enum class NumberReading { RedLow, RedHigh, HexText, Rrggbbaa, Aarrggbb, Mapped };

// One line of the menu: its words, then its colour's RRGGBB; a reading with no colour (a
// translucent one) is a line that cannot be chosen, its words then what it is.
struct ReadingLine {
    NumberReading kind;
    QString caption;
    std::optional<Rgb> colour;
};

// The lines of each text that reads more than one way, or of a colour mapped into sRGB.
std::vector<ReadingLine> ReadingLinesOf(const AmbiguousNumber &readings);
std::vector<ReadingLine> ReadingLinesOf(const AlphaReadings &readings);
std::vector<ReadingLine> ReadingLinesOf(const OutOfGamut &mapped);

// Opens over the window, at the global point, the menu of the readings: each shows a patch of
// its colour and its RRGGBB, a reading that gives the colour of one before it left out. The
// reading of the kind given comes first and is the active one, the others follow in their
// order. Choosing one runs choose before the menu closes, so that the focus comes back to a
// window that shows the colour already; Esc closes the menu with none chosen. A screen reader
// reads the menu by its name.
void OpenReadingMenu(QWidget &window, const QString &name, std::vector<ReadingLine> shown,
                     NumberReading first, QPoint globalPosition,
                     std::function<void(NumberReading kind, Rgb colour)> choose);

} // namespace tinctara
