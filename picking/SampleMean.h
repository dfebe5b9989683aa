#pragma once

#include "model/Rgb.h"

#include <QImage>
#include <QPoint>
#include <QRect>

namespace tinctara {

// The mean colour, in linear light, of the square of side device pixels around the pointer
// that lies on the screen (device pixels), from the pixels the magnifier shows around it.
Rgb SampleMean(const QImage &shown, QPoint pointer, int side, QRect screen);

} // namespace tinctara
