/*
 * Drives the swatches' menus by key presses and the window's drop handling by events sent to it
 * directly. An opened menu is found as the application's active popup, so a popup left open by one
 * step would be taken for the result of the next. The helpers that return a menu give null on
 * failure, since GoogleTest's ASSERT_ macros need a void function.
 */
#include "ColourTransferFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

namespace tinctara::test {

QMenu *ColourTransferTest::openMenu(const char *swatchName, Qt::Key key,
                                    Qt::KeyboardModifiers modifiers) {
    QWidget *target = swatch(swatchName);
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, key, modifiers);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void ColourTransferTest::chooseEntry(const char *swatchName, Qt::Key entryKey) {
    QMenu *menu = openMenu(swatchName);
    ASSERT_NE(menu, nullptr) << "no menu opened on " << swatchName;
    QTest::keyClick(menu, entryKey);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the entry left its menu open";
}

QMenu *ColourTransferTest::openSubmenu(const char *swatchName, Qt::Key submenuKey) {
    QMenu *menu = openMenu(swatchName);
    if (menu == nullptr) {
        ADD_FAILURE() << "no menu opened on " << swatchName;
        return nullptr;
    }
    QTest::keyClick(menu, submenuKey);
    auto *submenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // A key that opens nothing leaves the first menu as the active popup, which is a failure too.
    if (submenu == nullptr || submenu == menu) {
        ADD_FAILURE() << "the key opened no submenu";
        return nullptr;
    }
    return submenu;
}

void ColourTransferTest::chooseBelowFirst(QMenu *menu, int downs) {
    for (int i = 0; i < downs; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the choice left a menu open";
}

bool ColourTransferTest::dropAt(QPoint at, const QMimeData &data) {
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &enter);
    // A drag refused on entry gets no drop, so none is sent.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window(), &drop);
    return drop.isAccepted();
}

QPoint ColourTransferTest::centreOf(const char *name) const {
    return control(name)->geometry().center();
}

void ColourTransferTest::makeOrangeOutputAndBlueInput() {
    typeInto("InFFTXT", "ff8000");
    click("BTN_FF");
    // Black Tune goes to full scale, where the output equals the input: orange. The blue entered
    // next changes the input side only, which leaves the two sides different.
    click("DarkBTN");
    typeInto("InFFTXT", "0000ff");
    click("BTN_FF");
    ASSERT_EQ(outputTexts(), OrangeTexts);
    ASSERT_EQ(inputTexts(), BlueTexts);
}

} // namespace tinctara::test
