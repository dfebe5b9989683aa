#pragma once

#include <optional>

namespace tinctara {

class Form1;

// --pick: a pick on the screen before the window shows; its colour becomes the window's input
// colour. Returns the exit status when the program ends here: the picked colour's line printed
// (0), or no colour picked (cancelled, or failed with one line on stderr). Nothing when the
// window is to open.
std::optional<int> PickAtStart(Form1 &window, bool prints);

} // namespace tinctara
