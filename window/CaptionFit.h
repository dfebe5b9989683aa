#pragma once

class QAbstractButton;

namespace tinctara {

// Narrows the caption's font just enough that the whole caption shows inside the control;
// a caption that fits keeps its font as it is. Size and weight are left alone.
void FitCaptionToWidth(QAbstractButton *button);

} // namespace tinctara
