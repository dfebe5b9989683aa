// The swatch menus act as a desktop's menus do: each entry's access key is underlined in its
// text, the shortcut column holds real shortcuts only, and Copy As is no wider than a menu.

#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMimeData>
#include <QTest>

#include <set>

namespace tinctara::test {
namespace {

// Drives the menus of the input and output swatches by key and checks their access keys, shortcuts
// and one submenu's width. A test opens a menu, reads its actions or sends it a key, then asks
// QApplication for the active popup to learn which menu, if any, is still open. accessKeys covers
// one menu and leaves a submenu to a call of its own. The clipboard outlives a single copy, so the
// copy test empties it first.
class MenuKeysTest : public ColourTransferTest {
protected:
    // The access keys of the menu's entries in order, each checked to be its own and to stand
    // beside no single-letter shortcut.
    static QStringList accessKeys(const QMenu &menu) {
        QStringList keys;
        for (const QAction *action : menu.actions()) {
            if (action->isSeparator() || !action->isEnabled()) {
                continue;
            }
            // mnemonic turns the letter after the ampersand into an Alt sequence, so "&Paste"
            // gives "Alt+P"; a text without an ampersand gives an empty string.
            const QString key = QKeySequence::mnemonic(action->text()).toString();
            EXPECT_FALSE(key.isEmpty()) << action->text().toStdString() << " has no access key";
            EXPECT_FALSE(keys.contains(key)) << action->text().toStdString() << " repeats a key";
            keys << key;
            const QKeySequence shortcut = action->shortcut();
            if (!shortcut.isEmpty()) {
                // Ctrl+C passes here and a bare C fails.
                EXPECT_NE(shortcut[0].keyboardModifiers(), Qt::NoModifier)
                    << action->text().toStdString() << " shows a single key as its shortcut";
            }
        }
        return keys;
    }

    static void closeMenus() {
        // The active popup is the innermost one, so a submenu closes before the menu it hangs
        // from.
        while (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
};

TEST_F(MenuKeysTest, EveryEntryUnderlinesItsOwnKeyOfToday) {
    for (const char *name : {"InCLRPIC", "OutCLRPIC"}) {
        SCOPED_TRACE(name);
        QMenu *menu = openMenu(name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(accessKeys(*menu), QStringList({"Alt+P", "Alt+V", "Alt+H", "Alt+D", "Alt+C",
                                                  "Alt+A", "Alt+T", "Alt+S", "Alt+I", "Alt+B"}));
        for (const QAction *action : menu->actions()) {
            if (action->menu() != nullptr && action->text() == expected::TuneForContrastEntry) {
                // Keys must differ within one menu only: Alt+B and Alt+V stand in the outer list
                // as well.
                EXPECT_EQ(accessKeys(*action->menu()),
                          QStringList({"Alt+B", "Alt+L", "Alt+E", "Alt+V"}));
            }
        }
        closeMenus();
    }
}

TEST_F(MenuKeysTest, CopyAsIsNoWiderThanANormalMenu) {
    typeInto("InFFTXT", "FF8000");
    click("BTN_FF");
    QMenu *menu = openMenu("InCLRPIC");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_A);
    auto *copyAs = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(copyAs, nullptr);
    // Had the key opened nothing, the active popup would still be the outer menu, and the width
    // below would be the wrong one's.
    ASSERT_NE(copyAs, menu);
    EXPECT_LT(copyAs->sizeHint().width(), 400);
    closeMenus();
}

TEST_F(MenuKeysTest, CtrlCOnASwatchCopiesItsRrggbbAsTheMenuSays) {
    makeOrangeOutputAndBlueInput();
    QGuiApplication::clipboard()->clear();
    swatch("OutCLRPIC")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(swatch("OutCLRPIC"), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QString("FF8000"));
    EXPECT_EQ(copied->colorData().value<QColor>(), QColor(255, 128, 0));
    QMenu *menu = openMenu("InCLRPIC");
    ASSERT_NE(menu, nullptr);
    // The clipboard still holds FF8000 from the output swatch, so 0000FF below proves that a
    // second copy was made, of the input's colour.
    QTest::keyClick(menu, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the shortcut left its menu open";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("0000FF"));
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_EQ(outputTexts(), OrangeTexts);
}

TEST_F(MenuKeysTest, CtrlLInTheMenuOpensTheSamplesWindowAndClosesTheMenu) {
    ScopedWorkingDirectory directory;
    QMenu *menu = openMenu("OutCLRPIC");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    int shown = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // Only a visible window counts, and it is closed so that it does not outlive the test.
        if (top->objectName() == QLatin1String("SamplesWindow") && top->isVisible()) {
            ++shown;
            top->close();
        }
    }
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace tinctara::test
