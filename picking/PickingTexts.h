#pragma once

// The words the magnifier shows, marked for translation in the context "tinctara::Picking"
// (the pick's messages, which the window shows, are in window/Texts.h).

#include "model/Rgb.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

namespace tinctara {

// The magnifier's readout, one line each: RRGGBB, the 24-bit value, the colour's name, the
// pointer's device position and the sample square, "1 pixel" or "mean of 9 × 9".
QString MagnifierReadout(Rgb colour, QPoint pointer, int side);
inline constexpr int MagnifierReadoutLines = 5;

// The readout's widest lines for any colour, position and side, which the magnifier's width
// holds so that it keeps its size as the pointer moves.
QString WidestReadout();

inline constexpr const char *OnePixelSample = QT_TRANSLATE_NOOP("tinctara::Picking", "1 pixel");
//: The mean colour of a square of %1 by %1 device pixels around the pointer.
inline constexpr const char *SquareSample =
    QT_TRANSLATE_NOOP("tinctara::Picking", "mean of %1 × %1");

} // namespace tinctara
