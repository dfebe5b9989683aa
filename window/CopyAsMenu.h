#pragma once

#include <QColor>

#include <cstddef>

class QMenu;
class QObject;

namespace tinctara {

// How many of the user's own forms the Copy As submenu lists, so that it stays one column on a
// screen 800 pixels high; one entry that cannot be chosen counts the others.
inline constexpr size_t MostUserFormsShown = 25;

// Fills the Copy As submenu for the colour: every built-in colour form in its group (integer and
// Windows forms first, then web forms and perceptual forms, each under a titled separator), then
// the user's own from the colour forms file, read again when it changed, so that an edit shows
// at the next opening. A file that cannot be read adds no entries; its lines that cannot be
// parsed are left out.
void AddCopyAsEntries(QMenu &menu, QObject &context, const QColor &colour);

// The Copy As submenu itself, at the end of a menu.
QMenu *AddCopyAsMenu(QMenu &menu, const QColor &colour);

} // namespace tinctara
