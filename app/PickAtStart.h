#pragma once

namespace tinctara {

class Form1;

// --pick: a pick on the screen before the window shows; its colour becomes the window's input
// colour. False when no colour was picked (cancelled before any sample was taken, or failed with
// one line on stderr). When no window follows (--print), C takes the colour as Return does and
// says so on stderr: a program that ends at once would take the user's clipboard away and leave
// it empty.
// A side other than 0 is that of the square whose mean the pick takes; where the pick takes
// single pixels only (Wayland's portal) a side above 1 fails at once, saying so.
bool PickAtStart(Form1 &window, bool windowFollows, int side);

} // namespace tinctara
