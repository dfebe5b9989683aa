#include "SwatchMenu.h"

#include "Texts.h"
#include "exchange/ColourNotations.h"
#include "exchange/ColourTransfer.h"

#include <QKeyEvent>
#include <QMenu>

namespace tinctara {
namespace {

// The captions hold no V, H or D, so no entry marks its key with an ampersand; each shows its
// key as its shortcut instead. A menu that belongs to no menu bar never sees its shortcuts,
// so the menu itself runs the entry of a key pressed while it is open.
class KeyedMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->modifiers() == Qt::NoModifier) {
            for (QAction *action : actions()) {
                if (action->shortcut() == QKeySequence(event->key())) {
                    // Closed first: picking takes the pointer, which the open menu holds.
                    close();
                    action->trigger();
                    return;
                }
            }
        }
        QMenu::keyPressEvent(event);
    }
};

} // namespace

void OpenSwatchMenu(QWidget &window, const QColor &colour, const SwatchMenuRequests &requests,
                    QPoint globalPosition) {
    const ColourNotations notations = NotationsOf(colour);
    struct Entry {
        const char *caption;
        Qt::Key key;
        std::function<void()> run;
    };
    const Entry entries[] = {
        {PickFromScreenCaption, Qt::Key_P, requests.pickFromScreen},
        {PasteColourCaption, Qt::Key_V, requests.pasteColour},
        {CopyHexCaption, Qt::Key_H, [colour, text = notations.hex] { CopyColour(colour, text); }},
        {CopyValueCaption, Qt::Key_D,
         [colour, text = notations.value] { CopyColour(colour, text); }},
        {CopyComponentsCaption, Qt::Key_C,
         [colour, text = notations.components] { CopyColour(colour, text); }},
        {OpenSamplesCaption, Qt::Key_S, requests.openSamples},
    };
    auto *menu = new KeyedMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry &entry : entries) {
        QAction *action = menu->addAction(entry.caption);
        action->setShortcut(QKeySequence(entry.key));
        QObject::connect(action, &QAction::triggered, &window, entry.run);
    }
    menu->popup(globalPosition);
}

} // namespace tinctara
