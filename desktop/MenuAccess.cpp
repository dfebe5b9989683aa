#include "MenuAccess.h"

#include <QMenu>
#include <QRegularExpression>

namespace tinctara {

QString CaptionWithoutAccessKey(const QString &caption) {
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*\\(&[^&)]\\)"));
    QString read = caption;
    read.remove(bracketedKey);
    QString plain;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (read[i] == u'&' && i + 1 < read.size()) {
            ++i;
        }
        plain += read[i];
    }
    return plain;
}

void NameMenu(QMenu &menu, const QString &name) {
    menu.setAccessibleName(name);
    for (QAction *entry : menu.actions()) {
        if (QMenu *submenu = entry->menu()) {
            NameMenu(*submenu, CaptionWithoutAccessKey(entry->text()));
        }
    }
}

void PopUpMenu(QMenu &menu, QPoint globalPosition, bool fromKeyboard) {
    menu.popup(globalPosition);
    if (!fromKeyboard) {
        return;
    }
    for (QAction *entry : menu.actions()) {
        if (entry->isEnabled() && !entry->isSeparator() && entry->isVisible()) {
            menu.setActiveAction(entry);
            return;
        }
    }
}

} // namespace tinctara
