#pragma once

class QAbstractButton;

namespace tinctara {

class CaptionFitMemory;

// Narrows the caption's font just enough that the whole caption shows inside the control;
// a caption that fits keeps its font as it is. Size and weight are left alone. A fit the memory
// holds for the same caption, font and control width is taken when the caption measures in its
// stretch as it did then.
void FitCaptionToWidth(QAbstractButton *button, CaptionFitMemory &memory);

} // namespace tinctara
