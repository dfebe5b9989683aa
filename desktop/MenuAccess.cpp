/*
 * Makes menus readable to screen readers and usable from the keyboard. NameMenu names a menu and
 * its submenus and, at its first call, installs a factory with Qt's accessibility. When Qt later
 * needs an interface for an action that opens a submenu, the factory answers with a SubmenuEntry;
 * for other objects it declines and Qt makes its own. Both the names and the entries read captions
 * through CaptionWithoutAccessKey. PopUpMenu stands apart and only opens a menu.
 */
#include "MenuAccess.h"

#include "DesktopTexts.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QWindow>

namespace tinctara {
namespace {

// An entry that opens a submenu, as Qt's own menu entries are read, and saying that it opens
// one: Qt reads it as any other entry, its submenu only a child a screen reader never names.
class SubmenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    SubmenuEntry(QMenu &owner, QAction &entry) : owner_(&owner), entry_(&entry) {}

    // An assistive program may hold the interface longer than the menu or the action lives. Either
    // pointer then turns null, so the methods below test this before they use both.
    bool isValid() const override { return owner_ != nullptr && entry_ != nullptr; }
    QObject *object() const override { return entry_; }
    QWindow *window() const override {
        return owner_ != nullptr ? owner_->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(owner_);
    }
    QAccessibleInterface *child(int index) const override {
        return index == 0 && submenu() != nullptr ? QAccessible::queryAccessibleInterface(submenu())
                                                  : nullptr;
    }
    int childCount() const override { return submenu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child != nullptr && child->object() == submenu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text which) const override {
        if (!isValid()) {
            return {};
        }
        switch (which) {
        case QAccessible::Name:
            return CaptionWithoutAccessKey(entry_->text());
        case QAccessible::Description:
            return DesktopText(QT_TRANSLATE_NOOP("tinctara::Desktop", "opens a submenu"));
        case QAccessible::Accelerator:
            // The key marked in the caption: "Copy &As" gives Alt+A.
            return QKeySequence::mnemonic(entry_->text()).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        // The geometry is relative to the menu, and a screen reader wants screen coordinates: an
        // entry at (0, 30) in a menu whose corner is at (100, 200) lies at (100, 230).
        const QRect place = owner_->actionGeometry(entry_);
        return QRect(owner_->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.invisible = !owner_->isVisible() || !entry_->isVisible();
        state.disabled = !entry_->isEnabled();
        state.focusable = entry_->isEnabled();
        state.focused = owner_->activeAction() == entry_;
        state.hasPopup = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the action interface lies at another address
        // than the object, and the void pointer would hide the difference from the compiler.
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    // A disabled entry offers no action, and doAction tests the same conditions again, as the
    // entry may have changed since the names were read.
    QStringList actionNames() const override {
        return isValid() && entry_->isEnabled() ? QStringList{showMenuAction()} : QStringList();
    }
    void doAction(const QString &name) override {
        if (name == showMenuAction() && isValid() && entry_->isEnabled()) {
            owner_->setActiveAction(entry_);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override {
        const QString key = text(QAccessible::Accelerator);
        return name == showMenuAction() && !key.isEmpty() ? QStringList{key} : QStringList();
    }

private:
    QMenu *submenu() const { return entry_ != nullptr ? entry_->menu() : nullptr; }

    // Neither object is owned here; QPointer turns null when its object is destroyed.
    QPointer<QMenu> owner_;
    QPointer<QAction> entry_;
};

// Qt asks the factories for a menu's entries before it makes its own.
QAccessibleInterface *SubmenuEntryFactory(const QString &className, QObject *object) {
    // Returning null passes the object on to the next factory.
    auto *entry = qobject_cast<QAction *>(object);
    if (className != QLatin1String("QAction") || entry == nullptr || entry->menu() == nullptr) {
        return nullptr;
    }
    // An action can also sit in a menu bar or a toolbar. Only a menu that lists it will do as the
    // owner, since SubmenuEntry asks it for the entry's place and active state.
    for (QObject *associated : entry->associatedObjects()) {
        auto *owner = qobject_cast<QMenu *>(associated);
        if (owner != nullptr && owner->actions().contains(entry)) {
            // Qt's accessibility cache takes ownership of the interface.
            return new SubmenuEntry(*owner, *entry);
        }
    }
    return nullptr;
}

} // namespace

// Bracketed keys go first, with the blanks before them; otherwise the loop would turn "(&A)" into
// "(A)". The pattern takes no "&" as the key, so "(&&)" is kept and reads "(&)".
QString CaptionWithoutAccessKey(const QString &caption) {
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*\\(&[^&)]\\)"));
    QString read = caption;
    read.remove(bracketedKey);
    QString plain;
    for (qsizetype i = 0; i < read.size(); ++i) {
        // Skips the mark and takes the next character as it is: "Copy &As" gives "Copy As", and "A
        // && B" gives "A & B". An "&" at the very end has nothing to mark and stays.
        if (read[i] == u'&' && i + 1 < read.size()) {
            ++i;
        }
        plain += read[i];
    }
    return plain;
}

void NameMenu(QMenu &menu, const QString &name) {
    // The initialiser runs once, at the first call; the recursion and later calls pass it by.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(SubmenuEntryFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    menu.setAccessibleName(name);
    // Only the submenus present now are named, so call this after the menu is filled, and again
    // for what is added later.
    for (QAction *entry : menu.actions()) {
        if (QMenu *submenu = entry->menu()) {
            NameMenu(*submenu, CaptionWithoutAccessKey(entry->text()));
        }
    }
}

// Returns as soon as the menu is shown, without waiting for a choice, so the menu must outlive the
// call.
void PopUpMenu(QMenu &menu, QPoint globalPosition, bool fromKeyboard) {
    menu.popup(globalPosition);
    if (!fromKeyboard) {
        return;
    }
    for (QAction *entry : menu.actions()) {
        // A separator can be enabled and visible, so it needs its own test. If no entry passes,
        // none is made active.
        if (entry->isEnabled() && !entry->isSeparator() && entry->isVisible()) {
            menu.setActiveAction(entry);
            return;
        }
    }
}

} // namespace tinctara
