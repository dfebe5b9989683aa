/*
 * Writes one record with the main window's own log button, then checks what the Samples window
 * makes of it. The window is opened by a swatch menu entry, by Ctrl+L or by a direct call, and a
 * row is then used through Return or its context menu. Each route ends either in the input
 * colour's texts or on the clipboard. Tests that need a row call the logging helper before they
 * open the window.
 */
#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QTableView>
#include <QTest>

namespace tinctara::test {
namespace {

// The Samples window as the main window opens it, over the log the main window writes.
class SamplesEntryTest : public ColourTransferTest {
protected:
    // Searches the top-level widgets because the Samples window has no parent to be found under. A
    // closed window is hidden and so not returned, which lets a test open it again and know that
    // it was shown anew.
    QWidget *samplesWindow() const {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("SamplesWindow") && top->isVisible()) {
                return top;
            }
        }
        return nullptr;
    }
    // Null when no Samples window is visible or it holds no such table.
    QTableView *samplesTable() const {
        QWidget *samples = samplesWindow();
        return samples != nullptr ? samples->findChild<QTableView *>("SamplesTable") : nullptr;
    }
    // Logs blue over orange, then makes the input white: a colour from the log shows.
    void logBlueOverOrangeThenWhite() {
        // The record gets two different colours, 0000FF in and FF8000 out, so a mix-up of the two
        // sides shows in the result.
        makeOrangeOutputAndBlueInput();
        typeInto("CommentTXT", "blue over orange");
        click("WriteFileBTN");
        typeInto("InFFTXT", "ffffff");
        click("BTN_FF");
        ASSERT_EQ(inputTexts(), WhiteTexts);
    }
    // Opens the row's context menu as the right button does.
    QMenu *openRowMenu(QTableView *table, int row) {
        // visualRect() answers in viewport coordinates, so the event goes to the viewport, with
        // its global position mapped from there too.
        const QPoint at = table->visualRect(table->model()->index(row, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
        // sendEvent() returns once the event is handled, so the menu must already be the active
        // popup here, without a loop that waits for its end.
        QApplication::sendEvent(table->viewport(), &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // The logs land in the working directory; one for each test keeps the table at the one row
    // that the test wrote.
    ScopedWorkingDirectory directory_;
};

TEST_F(SamplesEntryTest, TheSwatchMenuEntryOpensTheSamplesWindowBesideTheWindow) {
    for (const char *swatchName : {"InCLRPIC", "OutCLRPIC"}) {
        chooseEntry(swatchName, Qt::Key_S);
        QWidget *samples = samplesWindow();
        ASSERT_NE(samples, nullptr) << swatchName;
        EXPECT_TRUE(samples->isWindow());
        EXPECT_EQ(samples->parentWidget(), nullptr) << "the window holds its 25 controls only";
        EXPECT_EQ(samples->windowTitle(), QString("Samples - ColorSMP.CSV"));
        // Closed in each pass, so the second swatch has to open the window itself.
        samples->close();
    }
}

TEST_F(SamplesEntryTest, CtrlLOpensItFromAnyControlAndChangesNoText) {
    typeInto("CommentTXT", "my own words");
    textBox("CommentTXT")->setFocus();
    // The key goes to the text box, which could otherwise take it as an editing key.
    QTest::keyClick(textBox("CommentTXT"), Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(samplesWindow(), nullptr);
    EXPECT_EQ(text("CommentTXT"), QString("my own words"));
    EXPECT_TRUE(checkBox()->isChecked()) << "Ctrl+L is not the check box's Alt+L";
    EXPECT_EQ(inputTexts(), WhiteTexts);
}

TEST_F(SamplesEntryTest, ReturnOnARowEntersItsInputColourThroughTheHexBox) {
    logBlueOverOrangeThenWhite();
    QTest::keyClick(&window(), Qt::Key_L, Qt::ControlModifier);
    QTableView *table = samplesTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(table->model()->index(0, 0).data().toString(), QString("blue over orange"));
    // Activation is only a request, and a widget has the keyboard focus only in the active window,
    // hence the wait before setFocus().
    samplesWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(samplesWindow()));
    table->setFocus();
    // Return works on the current row, and no click has set one.
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_EQ(outputTexts(), OrangeTexts) << "a colour entered leaves the output as it was";
    EXPECT_TRUE(messages_.shown().empty());
    // A screen reader hears it in the Samples window, where the user is.
    EXPECT_EQ(table->accessibleDescription(), QString("Input colour 0000FF, blue"));
}

TEST_F(SamplesEntryTest, TheRowMenuEntersEitherColourAsTheInputColour) {
    logBlueOverOrangeThenWhite();
    window().openSamples();
    QTableView *table = samplesTable();
    ASSERT_NE(table, nullptr);
    QMenu *menu = openRowMenu(table, 0);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        entries << action->text();
    }
    EXPECT_EQ(entries, QStringList({"Use &Input Colour", "Use &Output Colour", "",
                                    "Copy I&nput Colour", "Copy O&utput Colour"}));
    // Output first, then input: white turns orange, then blue, so neither check can pass on the
    // colour left by the step before.
    QTest::keyClick(menu, Qt::Key_O);
    EXPECT_EQ(inputTexts(), OrangeTexts);
    menu = openRowMenu(table, 0);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_I);
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A row's copy submenus end with the swatch menus' Copy As, which writes the colour in every form.
TEST_F(SamplesEntryTest, TheRowMenuCopiesInEveryColourForm) {
    logBlueOverOrangeThenWhite();
    window().openSamples();
    QMenu *menu = openRowMenu(samplesTable(), 0);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_U);
    auto *forms = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(forms, nullptr);
    // Had no submenu opened, the active popup would still be the row menu and the cast would
    // succeed.
    ASSERT_NE(forms, menu);
    const QAction *last = forms->actions().last();
    ASSERT_NE(last->menu(), nullptr);
    EXPECT_EQ(last->text(), QString(expected::CopyAsEntry));
    QStringList copyAs;
    for (const QAction *action : last->menu()->actions()) {
        copyAs << action->data().toString(); // the text the entry copies
    }
    // The integer and Windows forms lead, as in the swatch menus.
    EXPECT_EQ(copyAs.mid(0, 4), QStringList({"FF8000", "33023", "16744448", "0x000080FF"}));
    // Each Esc closes one level, so the submenu goes before its parent.
    QTest::keyClick(forms, Qt::Key_Escape);
    QTest::keyClick(menu, Qt::Key_Escape);
}

// side is the key pressed in the row menu, form the key pressed in the submenu it opens; text and
// colour are both expected from that single copy.
struct RowCopyCase {
    const char *name;
    Qt::Key side;
    Qt::Key form;
    QString text;
    QColor colour;
};

void PrintTo(const RowCopyCase &c, std::ostream *os) {
    *os << c.name;
}

class SamplesRowCopyTest : public SamplesEntryTest,
                           public ::testing::WithParamInterface<RowCopyCase> {};

TEST_P(SamplesRowCopyTest, CopiesTheColourAsTextAndAsColour) {
    const RowCopyCase &c = GetParam();
    logBlueOverOrangeThenWhite();
    window().openSamples();
    QMenu *menu = openRowMenu(samplesTable(), 0);
    ASSERT_NE(menu, nullptr);
    // Emptied first, so that nothing copied earlier can satisfy the checks.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(menu, c.side);
    auto *forms = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(forms, nullptr);
    ASSERT_NE(forms, menu);
    QTest::keyClick(forms, c.form);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), c.text);
    EXPECT_EQ(copied->colorData().value<QColor>(), c.colour);
    EXPECT_EQ(inputTexts(), WhiteTexts) << "copying enters no colour";
}

// Blue as a value is 255 * 65536 = 16711680, blue being the highest byte. The case names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Forms, SamplesRowCopyTest,
                         ::testing::Values(RowCopyCase{"InputHex", Qt::Key_N, Qt::Key_R, "0000FF",
                                                       QColor(0, 0, 255)},
                                           RowCopyCase{"InputValue", Qt::Key_N, Qt::Key_2,
                                                       "16711680", QColor(0, 0, 255)},
                                           RowCopyCase{"OutputComponents", Qt::Key_U, Qt::Key_B,
                                                       "255, 128, 0", QColor(255, 128, 0)}),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace tinctara::test
