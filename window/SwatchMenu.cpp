#include "SwatchMenu.h"

#include "Texts.h"
#include "desktop/ColourNotations.h"
#include "desktop/CopyAsMenu.h"
#include "desktop/QtRgb.h"
#include "exchange/ColourTransfer.h"
#include "model/Contrast.h"

#include <QKeyEvent>
#include <QMenu>

#include <utility>

namespace tinctara {
namespace {

// The captions hold no V, H or D, so no entry marks its key with an ampersand; each shows its
// key as its shortcut instead. A menu that belongs to no menu bar never sees its shortcuts,
// so the menu itself runs the entry of a key pressed while it is open, or opens the submenu.
class KeyedMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->modifiers() == Qt::NoModifier) {
            for (QAction *action : actions()) {
                if (action->shortcut() != QKeySequence(event->key())) {
                    continue;
                }
                if (QMenu *submenu = action->menu()) {
                    setActiveAction(action);
                    submenu->setActiveAction(submenu->actions().constFirst());
                } else {
                    // Closed first: picking takes the pointer, which the open menu holds.
                    close();
                    action->trigger();
                }
                return;
            }
        }
        QMenu::keyPressEvent(event);
    }
};

} // namespace

void OpenSwatchMenu(QWidget &window, const QColor &colour, const QString &contrastLine,
                    const SwatchMenuRequests &requests, QPoint globalPosition) {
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
    };
    const std::pair<const char *, double> targets[] = {
        {BodyTextTargetCaption, BodyTextRatio},
        {LargeTextTargetCaption, LargeTextRatio},
        {EnhancedTargetCaption, EnhancedRatio},
    };
    auto *menu = new KeyedMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The contrast heads the menu as a line to read, which no key or click chooses.
    menu->addAction(contrastLine)->setEnabled(false);
    auto addEntry = [menu, &window](const Entry &entry) {
        QAction *action = menu->addAction(entry.caption);
        action->setShortcut(QKeySequence(entry.key));
        QObject::connect(action, &QAction::triggered, &window, entry.run);
    };
    for (const Entry &entry : entries) {
        addEntry(entry);
    }
    QMenu *copyAs = AddCopyAsMenu(*menu, RgbFromQColor(colour));
    CopyChosenEntry(*copyAs, colour);
    copyAs->menuAction()->setShortcut(QKeySequence(Qt::Key_A));
    QMenu *tuning = menu->addMenu(TuneForContrastCaption);
    tuning->menuAction()->setShortcut(QKeySequence(Qt::Key_T));
    for (const auto &[caption, target] : targets) {
        QObject::connect(tuning->addAction(caption), &QAction::triggered, &window,
                         [run = requests.tuneForContrast, target = target] { run(target); });
    }
    // Last: it opens a window of its own rather than acting on this swatch's colour.
    addEntry({OpenSamplesCaption, Qt::Key_S, requests.openSamples});
    menu->popup(globalPosition);
}

} // namespace tinctara
