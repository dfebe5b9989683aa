#pragma once

// The words the magnifier shows and what assistive technologies are told of it, marked for
// translation in the context "tinctara::Picking" (the pick's messages, which the window shows,
// are in window/Texts.h).

#include "model/Rgb.h"

#include <QPoint>
#include <QString>
#include <QtGlobal>

namespace tinctara {

// The pick's words, in the language of the translation installed, as they are where none is.
QString PickingText(const char *text);

// The magnifier's readout, one line each: RRGGBB, the 24-bit value, the colour's name, the
// pointer's device position and the sample square, "1 pixel" or "mean of 9 × 9".
QString MagnifierReadout(Rgb colour, QPoint pointer, int side);
inline constexpr int MagnifierReadoutLines = 5;

// The same readout as a screen reader says it: "EFEFEF, 24-bit 15724527, ≈ white smoke; 1 pixel
// at 512, 300".
QString SpokenReadout(Rgb colour, QPoint pointer, int side);

// The readout's widest lines for any colour, position and side, which the magnifier's width
// holds so that it keeps its size as the pointer moves.
QString WidestReadout();

inline constexpr const char *OnePixelSample = QT_TRANSLATE_NOOP("tinctara::Picking", "1 pixel");
//: The mean colour of a square of %1 by %1 device pixels around the pointer.
inline constexpr const char *SquareSample =
    QT_TRANSLATE_NOOP("tinctara::Picking", "mean of %1 × %1");

// The magnifier's accessible name, which a screen reader says as the pick begins.
inline constexpr const char *MagnifierName =
    QT_TRANSLATE_NOOP("tinctara::Picking", "Pick from screen: Return takes, Esc gives up");
//: The readout told to a screen reader: RRGGBB, the 24-bit value, the colour's name, the sample
//: square ("1 pixel", "mean of 9 × 9") and the pointer's device position ("512, 300").
inline constexpr const char *ReadoutSentence =
    QT_TRANSLATE_NOOP("tinctara::Picking", "%1, 24-bit %2, %3; %4 at %5");

} // namespace tinctara
