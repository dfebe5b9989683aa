// Help where a desktop user looks for it: F1 in either window, About Tinctara at the end of the
// swatch menus, and a note at Write to Log that says it wrote.

#include "ColourTransferFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

namespace tinctara::test {
namespace {

// The tests find the help window among the application's top-level widgets by its object name, so
// renaming that object makes every search here come up empty.
class HelpTest : public ColourTransferTest {
protected:
    // Help windows and the tool tip are application-wide, so one left showing would be counted by
    // the next test. They are put away before the base class tears down.
    void TearDown() override {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("HelpWindow")) {
                top->close();
            }
        }
        QToolTip::hideText();
        ColourTransferTest::TearDown();
    }

    // The help windows shown, each one's text.
    static QStringList shownHelp() {
        // A closed window may live on hidden, so only visible ones count. One without its text box
        // still adds an empty string, which keeps the size of the list equal to the number of
        // windows.
        QStringList texts;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("HelpWindow") && top->isVisible()) {
                const auto *text = top->findChild<QTextBrowser *>("HelpText");
                texts << (text != nullptr ? text->toPlainText() : QString());
            }
        }
        return texts;
    }

    // Write to Log puts its files in the working folder. As a member this is constructed before
    // SetUp runs, and its path is where AFailedWriteLeavesNoNote finds the CSV file.
    ScopedWorkingDirectory directory_;
};

TEST_F(HelpTest, F1InEitherWindowShowsTheOneHelpWithEveryKeyAndTheManual) {
    // The key goes to the text box, not to the window, so F1 has to work while the user is typing.
    QTest::keyClick(control("InFFTXT"), Qt::Key_F1);
    QStringList help = shownHelp();
    // Stops the test here, since front() below needs an entry.
    ASSERT_EQ(help.size(), 1);
    for (const char *line :
         {"Alt+F, Alt+1, Alt+2, or Enter in the box", "Alt+R", "Alt+X", "Ctrl+L", "F1",
          "Right button, Menu key or Shift+F10 on a swatch", "P, V in the swatch menu",
          "H, D, C, A in the swatch menu", "T, S, I, B in the swatch menu", "Ctrl+E",
          "Ctrl+C on a swatch", "While picking: arrow keys, with Shift",
          "While picking: C or Ctrl+C", "While picking: Esc or the right button",
          "While picking: + and -, or 1 to 5", "While picking: Shift with a click, Return or Space",
          "In the Samples window: Alt+F, Alt+E",
          "The user's manual: every control, menu and option"}) {
        EXPECT_TRUE(help.front().contains(line)) << line;
    }
    // Called on the spot. The cast in the last return gives both returns the same type, without
    // which the lambda's return type could not be deduced.
    const auto *browser = [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("HelpWindow")) {
                return top->findChild<QTextBrowser *>("HelpText");
            }
        }
        return static_cast<QTextBrowser *>(nullptr);
    }();
    ASSERT_NE(browser, nullptr);
    // The HTML is searched because plain text leaves out a link's target. Without
    // openExternalLinks the browser would try to load the page into itself.
    EXPECT_TRUE(
        browser->toHtml().contains("https://github.com/tinctara/tinctara/blob/main/doc/manual.md"));
    EXPECT_TRUE(browser->openExternalLinks());
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("HelpWindow")) {
            top->close();
        }
    }
    // The first help must be gone before F1 is pressed in the Samples window, or its window would
    // pass for the one opened there.
    QApplication::processEvents();
    ASSERT_TRUE(shownHelp().isEmpty());
    window().openSamples();
    QWidget *samples = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("SamplesWindow") && top->isVisible()) {
            samples = top;
        }
    }
    ASSERT_NE(samples, nullptr);
    samples->activateWindow();
    // Activation comes from the window system some time after the request, so the key waits for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(samples));
    // With no focused child the key goes to the window itself.
    QTest::keyClick(samples->focusWidget() != nullptr ? samples->focusWidget() : samples,
                    Qt::Key_F1);
    EXPECT_EQ(shownHelp().size(), 1) << "F1 in the Samples window opens the same help";
    samples->close();
    EXPECT_EQ(inputTexts(), WhiteTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(HelpTest, AboutTinctaraEndsTheSwatchMenuAndNamesVersionLicenceAndLinks) {
    chooseEntry("OutCLRPIC", Qt::Key_B);
    ASSERT_EQ(messages_.shown().size(), 1u);
    // Refers to the text inside the stored message, whose presence the size check above has made
    // sure of.
    const QString &about = messages_.shown().front().text;
    EXPECT_TRUE(about.contains(QString("Tinctara ") + TINCTARA_VERSION)) << about.toStdString();
    EXPECT_TRUE(about.contains("MIT licence")) << about.toStdString();
    EXPECT_TRUE(about.contains("https://github.com/tinctara/tinctara")) << about.toStdString();
    EXPECT_TRUE(about.contains("https://github.com/tinctara/tinctara/issues"))
        << about.toStdString();
    EXPECT_EQ(inputTexts(), WhiteTexts);
}

TEST_F(HelpTest, WriteToLogSaysAtTheButtonAndToAScreenReaderThatItWrote) {
    click("WriteFileBTN");
    ASSERT_TRUE(messages_.shown().empty());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString("Written to ColorSMP.TXT and ColorSMP.CSV"));
    EXPECT_EQ(control("WriteFileBTN")->accessibleDescription(),
              QString("Written to ColorSMP.TXT and ColorSMP.CSV"));
    // QToolTip::text() is the note now on screen, while toolTip() is the button's lasting
    // property. Showing the note must not overwrite it.
    EXPECT_EQ(control("WriteFileBTN")->toolTip(),
              QString("Write to Log (Alt+R): appends the comment, the date and time and\n"
                      "both colours to ColorSMP.TXT and ColorSMP.CSV in the working folder"))
        << "the button keeps its own tool tip";
}

TEST_F(HelpTest, AFailedWriteLeavesNoNote) {
    // This write succeeds: it creates the CSV file that is removed below, and leaves the success
    // note and description that the failed write has to clear.
    click("WriteFileBTN");
    ASSERT_TRUE(QDir(directory_.path()).mkdir("ColorSMP.CSV.blocked"));
    ASSERT_TRUE(QFile::remove(QDir(directory_.path()).filePath("ColorSMP.CSV")));
    // Puts a folder in the CSV file's place. A folder cannot be opened for writing whatever the
    // user's rights, so the next write fails even for root.
    ASSERT_TRUE(QDir(directory_.path()).rename("ColorSMP.CSV.blocked", "ColorSMP.CSV"));
    ::testing::internal::CaptureStderr();
    click("WriteFileBTN");
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(messages_.shown().size(), 1u);
    // A tip with other text is allowed; only the success note still on screen is a failure.
    EXPECT_FALSE(QToolTip::isVisible() &&
                 QToolTip::text() == QString("Written to ColorSMP.TXT and ColorSMP.CSV"));
    EXPECT_TRUE(control("WriteFileBTN")->accessibleDescription().isEmpty());
}

} // namespace
} // namespace tinctara::test
