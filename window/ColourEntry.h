#pragma once

#include <QColor>

class QMimeData;

namespace tinctara {

class Form1;

// A colour from outside takes the window's one way in: its hex text through BTN_FF.
void EnterColour(Form1 &window, const QColor &colour);

// Enters the colour the data holds; false, changing nothing, when it holds none.
bool EnterColourFrom(Form1 &window, const QMimeData *data);

} // namespace tinctara
