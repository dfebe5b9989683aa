#include "SwatchMenu.h"

#include "HelpWindow.h"
#include "Texts.h"
#include "desktop/ColourNotations.h"
#include "desktop/CopyAsMenu.h"
#include "desktop/DesktopTexts.h"
#include "desktop/MenuAccess.h"
#include "desktop/QtRgb.h"
#include "exchange/ColourTransfer.h"
#include "model/Contrast.h"

#include <QKeyEvent>
#include <QMenu>

#include <utility>

namespace tinctara {
namespace {

// A menu that belongs to no menu bar: QMenu runs an entry by its underlined access key, and this
// runs one by its shortcut while the menu is open, the menu closed first (picking takes the
// pointer, which the open menu holds).
class KeyedMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        const QKeySequence pressed(event->keyCombination());
        for (QAction *action : actions()) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                close();
                action->trigger();
                return;
            }
        }
        QMenu::keyPressEvent(event);
    }
};

} // namespace

void OpenSwatchMenu(QWidget &window, const QString &swatchName, const QColor &colour,
                    const QString &contrastLine, const SwatchMenuRequests &requests,
                    QPoint globalPosition, bool fromKeyboard) {
    const ColourNotations notations = NotationsOf(colour);
    struct Entry {
        const char *caption;
        std::function<void()> run;
        QKeySequence shortcut = {};
    };
    const Entry entries[] = {
        {PickFromScreenCaption, requests.pickFromScreen},
        {PasteColourCaption, requests.pasteColour},
        // Ctrl+C on a swatch copies it so too (ColourSwatch.cpp).
        {CopyHexCaption, [colour, text = notations.hex] { CopyColour(colour, text); },
         QKeySequence::Copy},
        {CopyValueCaption, [colour, text = notations.value] { CopyColour(colour, text); }},
        {CopyComponentsCaption,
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
        QAction *action = menu->addAction(WindowText(entry.caption));
        // Shown in the shortcut column and run by the menu itself (KeyedMenu), never by the
        // window, which has shortcuts of its own.
        action->setShortcut(entry.shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        QObject::connect(action, &QAction::triggered, &window, entry.run);
    };
    for (const Entry &entry : entries) {
        addEntry(entry);
    }
    QMenu *copyAs = AddCopyAsMenu(*menu, RgbFromQColor(colour));
    CopyChosenEntry(*copyAs, colour);
    QMenu *tuning = menu->addMenu(WindowText(TuneForContrastCaption));
    for (const auto &[caption, target] : targets) {
        QObject::connect(tuning->addAction(WindowText(caption)), &QAction::triggered, &window,
                         [run = requests.tuneForContrast, target = target] { run(target); });
    }
    // One check for the three targets: held for normal vision alone, or for every vision.
    tuning->addSeparator();
    QAction *everyVision = tuning->addAction(WindowText(EveryVisionCaption));
    everyVision->setCheckable(true);
    everyVision->setChecked(requests.everyVision);
    QObject::connect(everyVision, &QAction::toggled, &window, requests.setEveryVision);
    // Last: they open windows of their own rather than acting on this swatch's colour. Ctrl+L
    // and Ctrl+E open them from the window too.
    addEntry({OpenSamplesCaption, requests.openSamples, QKeySequence(Qt::CTRL | Qt::Key_L)});
    addEntry({OpenVisionCaption, requests.openVision, QKeySequence(Qt::CTRL | Qt::Key_E)});
    menu->addSeparator();
    addEntry({AboutCaption, [&window] { ShowAbout(window); }});
    NameMenu(*menu, swatchName);
    PopUpMenu(*menu, globalPosition, fromKeyboard);
}

} // namespace tinctara
