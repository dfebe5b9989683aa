#pragma once

// The model's 8-bit colour and the toolkit's, one into the other.

#include "model/Rgb.h"

#include <QColor>

namespace tinctara {

inline Rgb RgbFromQColor(const QColor &colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

inline QColor QColorFromRgb(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace tinctara
