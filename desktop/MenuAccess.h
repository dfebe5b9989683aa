#pragma once

#include <QPoint>
#include <QString>

class QMenu;

namespace tinctara {

// What a screen reader reads of a caption: the caption without its access key, whether marked
// in it ("&Tune for Contrast") or after it in brackets ("コピー形式(&A)"); "&&" stays one "&".
QString CaptionWithoutAccessKey(const QString &caption);

// Names the menu for assistive technologies, and each of its submenus by its entry's caption;
// an entry that opens a submenu says that it does.
void NameMenu(QMenu &menu, const QString &name);

// Opens the menu at the global point. Opened from the keyboard, its first entry that can be
// chosen is the active one, as a desktop's menus are, so that the first key moves from there.
void PopUpMenu(QMenu &menu, QPoint globalPosition, bool fromKeyboard);

} // namespace tinctara
