#pragma once

namespace tinctara {

class Form1;

// --pick: a pick on the screen before the window shows; its colour becomes the window's input
// colour. False when no colour was picked (cancelled, or failed with one line on stderr).
bool PickAtStart(Form1 &window);

} // namespace tinctara
