#pragma once

class QAbstractButton;

namespace tinctara {

class CaptionFitMemory;

// Narrows the caption's font just enough that the whole caption shows inside the control;
// a caption that fits keeps its font as it is. Size and weight are left alone. A stretch the
// memory holds for the same caption, font and widths is taken when the caption fits in it.
void FitCaptionToWidth(QAbstractButton *button, CaptionFitMemory &memory);

} // namespace tinctara
