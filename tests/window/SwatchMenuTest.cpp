/*
 * Opens the menus of the two swatches by key, checks what they list, and runs their copy and paste
 * entries through the clipboard. The helpers and the expected box texts come from the shared
 * fixture, so a test here mostly sets the colours, chooses an entry, and then compares the
 * clipboard, the boxes and the messages shown. The clipboard outlives a single test, so the tests
 * that read it first bring it into a known state. Pasting is checked to reach the input side from
 * either swatch, while copying reads the swatch whose menu was opened.
 */
#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <ostream>

namespace tinctara::test {
namespace {

struct MenuKey {
    const char *name;
    const char *swatch;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this by the argument's namespace and prints a failing parameter by name rather
// than as raw bytes.
void PrintTo(const MenuKey &c, std::ostream *os) {
    *os << c.name;
}

class SwatchMenuKeyTest : public ColourTransferTest,
                          public ::testing::WithParamInterface<MenuKey> {};

TEST_P(SwatchMenuKeyTest, OpensItsEntriesWithTheirKeysAndEscapeChangesNothing) {
    // The comment text is the witness for the last checks: its survival shows that opening and
    // closing the menu ran no layout pass.
    typeInto("CommentTXT", "my own words");
    QMenu *menu = openMenu(GetParam().swatch, GetParam().key, GetParam().modifiers);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        // Joins text, shortcut and state in one string, so a single comparison covers order and
        // content. An action with neither text nor shortcut gives just " | ", and an inactive one
        // without a shortcut has two spaces before "| inactive".
        entries << action->text() + " | " + action->shortcut().toString() +
                       (action->isEnabled() ? "" : " | inactive") + (action->menu() ? " | >" : "");
    }
    // The shortcut column holds real shortcuts only; the access keys are underlined instead.
    EXPECT_EQ(entries, QStringList({QString(expected::EqualColoursContrast) + " |  | inactive",
                                    QString(expected::PickFromScreenEntry) + " | ",
                                    QString(expected::PasteColourEntry) + " | ",
                                    QString(expected::CopyHexEntry) + " | Ctrl+C",
                                    QString(expected::CopyValueEntry) + " | ",
                                    QString(expected::CopyComponentsEntry) + " | ",
                                    QString(expected::CopyAsEntry) + " |  | >",
                                    QString(expected::TuneForContrastEntry) + " |  | >",
                                    QString(expected::SamplesEntry) + " | Ctrl+L",
                                    QString(expected::VisionEntry) + " | Ctrl+E", " | ",
                                    QString(expected::AboutEntry) + " | "}));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(text("CommentTXT"), QString("my own words")) << "a menu is no layout pass";
    EXPECT_EQ(inputTexts(), WhiteTexts);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SwatchMenuKeyTest,
    ::testing::Values(MenuKey{"InputMenuKey", "InCLRPIC", Qt::Key_Menu, Qt::NoModifier},
                      MenuKey{"InputShiftF10", "InCLRPIC", Qt::Key_F10, Qt::ShiftModifier},
                      MenuKey{"OutputMenuKey", "OutCLRPIC", Qt::Key_Menu, Qt::NoModifier},
                      MenuKey{"OutputShiftF10", "OutCLRPIC", Qt::Key_F10, Qt::ShiftModifier}));

using SwatchMenuTest = ColourTransferTest;

TEST_F(SwatchMenuTest, OtherKeysOnASwatchOpenNoMenu) {
    // The modifiers are wrapped in Qt::KeyboardModifiers so that all three pairs have one type; a
    // bare Qt::ControlModifier would deduce another and the list would not compile. F10 without
    // Shift and Menu with Ctrl are each one modifier away from a combination that does open the
    // menu.
    for (const auto &[key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::ControlModifier)},
          std::pair{Qt::Key_Space, Qt::KeyboardModifiers()}}) {
        EXPECT_EQ(openMenu("InCLRPIC", key, modifiers), nullptr) << key;
    }
}

TEST_F(SwatchMenuTest, RightButtonOnASwatchIsNoLayoutPass) {
    typeInto("CommentTXT", "my own words");
    for (const char *name : {"InCLRPIC", "OutCLRPIC"}) {
        QTest::mouseClick(swatch(name), Qt::RightButton);
        EXPECT_EQ(text("CommentTXT"), QString("my own words")) << name;
    }
}

struct CopyCase {
    const char *name;
    const char *swatch;
    Qt::Key entryKey;
    QString text;
    QColor colour;
};

void PrintTo(const CopyCase &c, std::ostream *os) {
    *os << c.name;
}

class SwatchCopyTest : public ColourTransferTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(SwatchCopyTest, PutsTheSwatchColourAsTextAndAsColour) {
    const CopyCase &c = GetParam();
    // Two different colours on the two sides make a copy taken from the wrong swatch fail.
    makeOrangeOutputAndBlueInput();
    // Without this, a colour left by an earlier case could satisfy the checks although the entry
    // copied nothing.
    QGuiApplication::clipboard()->clear();
    chooseEntry(c.swatch, c.entryKey);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The 24-bit form keeps red in the low byte: orange is 255 + 128 * 256 = 33023, and blue is
    // 255 * 65536 = 16711680.
    EXPECT_EQ(copied->text(), c.text);
    // The clipboard has to carry a real colour beside the text, so that a paste need not parse the
    // text.
    ASSERT_TRUE(copied->hasColor());
    EXPECT_EQ(copied->colorData().value<QColor>(), c.colour);
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

const QColor Orange(255, 128, 0);
const QColor Blue(0, 0, 255);

INSTANTIATE_TEST_SUITE_P(
    Entries, SwatchCopyTest,
    ::testing::Values(CopyCase{"OutputHex", "OutCLRPIC", Qt::Key_H, "FF8000", Orange},
                      CopyCase{"Output24Bit", "OutCLRPIC", Qt::Key_D, "33023", Orange},
                      CopyCase{"OutputComponents", "OutCLRPIC", Qt::Key_C, "255, 128, 0", Orange},
                      CopyCase{"InputHex", "InCLRPIC", Qt::Key_H, "0000FF", Blue},
                      CopyCase{"Input24Bit", "InCLRPIC", Qt::Key_D, "16711680", Blue},
                      CopyCase{"InputComponents", "InCLRPIC", Qt::Key_C, "0, 0, 255", Blue}));

class SwatchPasteTest : public ColourTransferTest,
                        public ::testing::WithParamInterface<HandedText> {};

TEST_P(SwatchPasteTest, SetsTheInputColourOrSaysTheClipboardHoldsNone) {
    const HandedText &c = GetParam();
    makeOrangeOutputAndBlueInput();
    // Pasting from either swatch sets the input side.
    for (const char *name : {"InCLRPIC", "OutCLRPIC"}) {
        SCOPED_TRACE(name);
        // Sets the input back to blue in each round, since the round before may have pasted
        // another colour. Otherwise the second swatch could pass on what the first one left.
        typeInto("InFFTXT", "0000ff");
        click("BTN_FF");
        QGuiApplication::clipboard()->setText(c.text);
        // Messages add up over both rounds, so the checks compare against this count and not
        // against zero.
        const size_t messagesBefore = messages_.shown().size();
        chooseEntry(name, Qt::Key_V);
        // An empty expected input marks a text that must be refused: one more message, and the
        // boxes stay blue.
        if (c.input.isEmpty()) {
            ASSERT_EQ(messages_.shown().size(), messagesBefore + 1);
            EXPECT_EQ(messages_.shown().back().text, expected::ClipboardRefusal);
            EXPECT_EQ(inputTexts(), BlueTexts);
        } else {
            EXPECT_EQ(messages_.shown().size(), messagesBefore);
            EXPECT_EQ(inputTexts(), c.input);
        }
        EXPECT_EQ(outputTexts(), OrangeTexts) << "the output waits for the brightness slider";
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, SwatchPasteTest, ::testing::ValuesIn(HandedTexts));

TEST_F(SwatchMenuTest, PasteTakesTheColourBeforeTheText) {
    // The colour and the text disagree on purpose, so the boxes show which one was read. The
    // clipboard takes ownership of the object, so it is not deleted here.
    auto *data = new QMimeData;
    data->setColorData(QColor(1, 2, 3));
    data->setText("#FF8000");
    QGuiApplication::clipboard()->setMimeData(data);
    chooseEntry("InCLRPIC", Qt::Key_V);
    // 1 + 2 * 256 + 3 * 65536 = 197121; had the text been read, the first box would hold 255.
    EXPECT_EQ(inputTexts(), QStringList({"1", "2", "3", "197121", "010203"}));
    EXPECT_EQ(swatch("InCLRPIC")->colour(), QColor(1, 2, 3));
    EXPECT_EQ(slider("InGreenSLD")->value(), 2);
}

TEST_F(SwatchMenuTest, AnEmptyClipboardHoldsNoColour) {
    QGuiApplication::clipboard()->clear();
    chooseEntry("InCLRPIC", Qt::Key_V);
    // Has to stop the test on failure, because front() on an empty container is undefined.
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, expected::ClipboardRefusal);
    EXPECT_EQ(messages_.shown().front().icon, QMessageBox::NoIcon);
    EXPECT_EQ(messages_.shown().front().buttonCount, 1);
    EXPECT_EQ(inputTexts(), WhiteTexts);
}

TEST_F(SwatchMenuTest, ACopiedColourPastesBackFromTheOtherSwatch) {
    makeOrangeOutputAndBlueInput();
    // Copies the components form, whose text is "255, 128, 0", and pastes it through the same
    // output swatch; the orange must still arrive in the input boxes, which held blue.
    chooseEntry("OutCLRPIC", Qt::Key_C);
    chooseEntry("OutCLRPIC", Qt::Key_V);
    EXPECT_EQ(inputTexts(), OrangeTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

} // namespace
} // namespace tinctara::test
