#pragma once

// What the frame style and the swatches share to paint an edge that stands out.

#include "desktop/QtRgb.h"
#include "model/EdgeContrast.h"

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace tinctara {

// The colour the palette gives the role, as an 8-bit colour.
Rgb RgbFromPalette(const QPalette &palette, QPalette::ColorRole role);

// A ring of whole pixels of the colour, the given number of pixels wide, inside the rectangle.
void DrawRing(QPainter &painter, QRect rect, Rgb colour, int width);

} // namespace tinctara
