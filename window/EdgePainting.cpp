/*
 * Turns palette roles into Rgb and paints nested one-pixel outlines, restoring the painter
 * afterwards.
 */
#include "EdgePainting.h"

#include <QPainter>

namespace tinctara {

Rgb RgbFromPalette(const QPalette &palette, QPalette::ColorRole role) {
    return RgbFromQColor(palette.color(role));
}

void DrawRing(QPainter &painter, QRect rect, Rgb colour, int width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColorFromRgb(colour));
    painter.setBrush(Qt::NoBrush);
    for (int inset = 0; inset < width; ++inset) {
        // A one-pixel pen outlines one pixel beyond the rectangle's size, so width 10 is passed as
        // 9.
        painter.drawRect(rect.adjusted(inset, inset, -1 - inset, -1 - inset));
    }
    painter.restore();
}

} // namespace tinctara
