#pragma once

// The window with the gestures that move a colour in and out of it: a swatch's context menu
// opened from the keyboard, an entry chosen by its key, and a drop at a point of the window.

#include "WindowFixture.h"

#include <QMenu>

#include <ostream>

class QMimeData;

namespace tinctara::test {

class ColourTransferTest : public WindowTest {
protected:
    // Gives the swatch the focus and presses the key; the menu that opened, or null.
    QMenu *openMenu(const char *swatchName, Qt::Key key = Qt::Key_Menu,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Opens the swatch's menu with the Menu key and presses the entry's key.
    void chooseEntry(const char *swatchName, Qt::Key entryKey);
    // Opens the swatch's menu and its submenu by the submenu's key; the submenu, or null.
    QMenu *openSubmenu(const char *swatchName, Qt::Key submenuKey);
    // Chooses the open menu's entry that stands so many places after the active first one.
    static void chooseBelowFirst(QMenu *menu, int downs);
    // Drags the data over the window to the point (window pixels) and drops it there, as the
    // toolkit delivers a drop to the window, which holds every drop site; false when the
    // window refuses it.
    bool dropAt(QPoint at, const QMimeData &data);
    // The centre of a control in window pixels.
    QPoint centreOf(const char *name) const;
    // Orange on the output side, blue on the input side: each entry shows which side it read.
    void makeOrangeOutputAndBlueInput();
};

inline const QStringList BlueTexts = {"0", "0", "255", "16711680", "0000FF"};

// A text as another program hands it over, and the input boxes it leads to; none for a text
// that holds no colour, which must leave the blue input as it was.
struct HandedText {
    const char *name;
    QString text;
    QStringList input;
};

inline void PrintTo(const HandedText &c, std::ostream *os) {
    *os << c.name;
}

inline const HandedText HandedTexts[] = {
    {"HashSixDigits", "#FF8000", OrangeTexts},
    {"SixDigitsLowerCase", "ff8000", OrangeTexts},
    {"HashThreeDigits", "#f80", {"255", "136", "0", "35071", "FF8800"}},
    {"RgbFunction", "rgb(255, 128, 0)", OrangeTexts},
    {"ColourName", "orange", {"255", "165", "0", "42495", "FFA500"}},
    {"WithLineBreak", "#ff8000\n", OrangeTexts},
    {"Empty", "", {}},
    {"FiveDigits", "FF800", {}},
    {"ComponentList", "255, 128, 0", OrangeTexts},
    {"CssRgbWithoutCommas", "rgb(255 128 0)", OrangeTexts},
    {"CssHsl", "hsl(30, 100%, 50%)", OrangeTexts},
    {"VisualBasicLiteral", "&H000080FF&", OrangeTexts},
    {"CColorref", "0x000080FF", OrangeTexts},
    {"WindowsRgb", "RGB(255, 128, 0)", OrangeTexts},
    // Both byte orders give grey, so no reading needs choosing.
    {"NumberReadOneWay", "8421504", {"128", "128", "128", "8421504", "808080"}},
    {"OutOfRange", "rgb(300, 0, 0)", {}},
    {"ValueAbove24Bits", "16777216", {}},
    {"TopByteNotZero", "0x01000000", {}},
    {"UnknownName", "no colour", {}},
    {"FullWidth", "ＦＦ８０００", {}},
};

} // namespace tinctara::test
