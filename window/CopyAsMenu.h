#pragma once

#include <QColor>

class QMenu;
class QObject;

namespace tinctara {

// Fills the Copy As submenu for the colour: every built-in colour form, then the user's own
// from the colour forms file, read now, so that an edit shows at the next opening. A file that
// cannot be read adds no entries; its lines that cannot be parsed are left out.
void AddCopyAsEntries(QMenu &menu, QObject &context, const QColor &colour);

// The Copy As submenu itself, at the end of a menu.
QMenu *AddCopyAsMenu(QMenu &menu, const QColor &colour);

} // namespace tinctara
