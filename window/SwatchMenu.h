#pragma once

#include <QPoint>

namespace tinctara {

class ColourSwatch;
class Form1;

// Opens the context menu of a swatch at the global point: picking and pasting set the input
// colour, whichever swatch was asked; the three copy entries copy this swatch's colour.
void OpenSwatchMenu(Form1 &window, const ColourSwatch &swatch, ColourSwatch &inputSwatch,
                    QPoint globalPosition);

} // namespace tinctara
