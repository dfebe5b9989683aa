#pragma once

#include "model/Rgb.h"

#include <cstddef>

class QMenu;

namespace tinctara {

// How many of the user's own forms the Copy As submenu lists, so that it stays one column on a
// screen 800 pixels high; one entry that cannot be chosen counts the others.
inline constexpr size_t MostUserFormsShown = 25;

// Adds the Copy As submenu at the end of the menu and returns it: every built-in colour form of
// the colour, then the user's own from the colour forms file, read again when it changed, so
// that an edit shows at the next opening. A file that cannot be read adds no entries; its lines
// that cannot be parsed are left out. Each entry shows the text it copies and carries it as its
// data; the submenu's triggered signal tells which was chosen, and the clipboard is the caller's
// (exchange/).
QMenu *AddCopyAsMenu(QMenu &menu, Rgb colour);

} // namespace tinctara
