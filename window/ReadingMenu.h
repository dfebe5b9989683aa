#pragma once

#include "model/ColourTextReading.h"

#include <QColor>
#include <QPoint>

#include <functional>

class QWidget;

namespace tinctara {

// The ways a number that another program handed over can be read.
enum class NumberReading { RedLow, RedHigh, HexText };

// Opens over the window, at the global point, the menu of the number's readings: each shows a
// patch of its colour and its RRGGBB, a reading that gives the colour of one before it left
// out. The reading of the kind given comes first and is the active one, the others follow in
// the order of NumberReading. Choosing one runs choose; Esc closes the menu with none chosen.
void OpenReadingMenu(QWidget &window, const AmbiguousNumber &readings, NumberReading first,
                     QPoint globalPosition,
                     std::function<void(NumberReading kind, const QColor &colour)> choose);

} // namespace tinctara
