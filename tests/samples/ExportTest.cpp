/*
 * Drives the samples window as a user would and checks the palette files on disk. A test writes a
 * log, opens the window, may select rows, goes through the export dialog with exportAs() and then
 * calls waitForExport(), because the writing happens in later turns of the event loop. The log
 * lies in the same folder as the exported files, so the folder listings name it too. Dialogs,
 * boxes and fields are mostly found by object name, so renaming one in the window breaks these
 * tests.
 */
#include "SamplesFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <tuple>

namespace tinctara::test {
namespace {

// The text returned for a file that cannot be opened keeps a missing file apart from an empty one.
// The cancel test relies on it to show that no file was made.
QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class ExportTest : public SamplesTest {
protected:
    // Presses Export..., makes the choices in the dialog and presses OK.
    void exportAs(int format, int sides, bool selectedOnly, const QString &path) {
        // The click returns while the dialog is still open, so the dialog can be filled in from
        // here.
        QTest::mouseClick(exportButton(), Qt::LeftButton);
        auto *dialog = window().findChild<QDialog *>("ExportDialog");
        // In a helper a failed ASSERT returns to the calling test, which then carries on.
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        dialog->findChild<QComboBox *>("ExportFormat")->setCurrentIndex(format);
        dialog->findChild<QComboBox *>("ExportSides")->setCurrentIndex(sides);
        auto *selected = dialog->findChild<QCheckBox *>("ExportSelectedOnly");
        // The box is disabled when no row is selected. selectedOnly then has no effect, as a user
        // could not tick it either.
        if (selected->isEnabled()) {
            selected->setChecked(selectedOnly);
        }
        auto *file = dialog->findChild<QLineEdit *>("ExportPath");
        // The field already holds a suggested path, which typing must replace. The path comes
        // after the form because changing the form changes the suffix in this field.
        file->selectAll();
        QTest::keyClicks(file, path);
        // After OK a question or a refusal may be showing instead of a running export; the caller
        // has to answer it.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    }
    // Runs the event loop until the export has ended, written, cancelled or failed.
    void waitForExport() {
        // The end is seen by the progress dialog being gone, not by a file appearing, so this also
        // covers cancelling and failing. With no such dialog it returns at once. The limit is 20
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return window().findChild<QProgressDialog *>("ExportProgress") == nullptr; },
            20000));
    }
    // Selects the rows, top first.
    void selectRows(std::initializer_list<int> rowsToSelect) {
        // The selections below add to what is there, so rows from an earlier call must go first.
        table()->clearSelection();
        for (int row : rowsToSelect) {
            // Select without Clear keeps the rows already chosen, and Rows widens the one index to
            // its whole row.
            table()->selectionModel()->select(table()->model()->index(row, 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
        }
    }
};

struct ExportCase {
    const char *name;
    int format; // in the dialog's order: GIMP, CSS, RRGGBB
    int sides;  // input, output, both
    bool selectedOnly;
    // A bare name, put into the test's folder. Its part before the suffix also becomes the
    // palette's name in the GIMP form.
    const char *file;
    // The whole expected file, line ends included.
    const char *bytes;
};

void PrintTo(const ExportCase &c, std::ostream *os) {
    *os << c.name;
}

class ExportedFileTest : public ExportTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ExportedFileTest, HoldsTheRowsInTheFormChosenByteForByte) {
    const ExportCase &c = GetParam();
    writeLog(ThreeRecords());
    openWindow();
    // Rows 0 and 2 are selected in each case, also in those that export everything. There the
    // middle record must appear as well, which shows that the selection is ignored.
    selectRows({0, 2});
    exportAs(c.format, c.sides, c.selectedOnly, pathIn(c.file));
    waitForExport();
    EXPECT_EQ(FileBytes(pathIn(c.file)), QByteArray(c.bytes));
    // The sort is case-sensitive, so the capital C puts the log before the lower-case file names.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"ColorSMP.CSV", c.file}))
        << "no temporary file is left behind";
    EXPECT_EQ(window().findChild<QMessageBox *>(), nullptr);
}

// A screen reader hears how many records went into which file, at Export... where the user is.
TEST_F(ExportTest, TellsTheRecordsWrittenAtTheExportButton) {
    writeLog(ThreeRecords());
    openWindow();
    // Both exports use one window, so the second message must replace the first. It also checks
    // the singular "1 record".
    for (const auto &[selected, file, told] :
         {std::tuple{false, "palette.gpl", "Exported 3 records to palette.gpl"},
          std::tuple{true, "one.txt", "Exported 1 record to one.txt"}}) {
        // One row is selected both times, yet the first export leaves the box unticked and must
        // count all three records.
        selectRows({1});
        exportAs(selected ? 2 : 0, 0, selected, pathIn(file));
        waitForExport();
        EXPECT_EQ(window().focusWidget(), exportButton());
        // Asked through the accessibility interface, which is where a screen reader gets the
        // description.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(exportButton())
                      ->text(QAccessible::Description)
                      .toStdString(),
                  told);
    }
}

// Records come out newest first, as the table shows them. With both sides the input precedes the
// output, the GIMP names get "(in)" and "(out)", and Columns is 2 instead of 0. In CSS the comment
// is put in lower case and each run of other characters becomes one hyphen: "orange, warm" gives
// --orange-warm, and its output 128, 64, 0 gives #804000.
INSTANTIATE_TEST_SUITE_P(Forms, ExportedFileTest,
                         ::testing::Values(ExportCase{"GimpBothAll", 0, 2, false, "all.gpl",
                                                      "GIMP Palette\nName: all\nColumns: 2\n"
                                                      "0 0 255\tBlue by hand (in)\n"
                                                      "0 0 0\tBlue by hand (out)\n"
                                                      "255 128 0\torange, warm (in)\n"
                                                      "128 64 0\torange, warm (out)\n"
                                                      "255 255 255\tComment to Log-Write (in)\n"
                                                      "255 255 255\tComment to Log-Write (out)\n"},
                                           ExportCase{"GimpInputSelected", 0, 0, true, "picked.gpl",
                                                      "GIMP Palette\nName: picked\nColumns: 0\n"
                                                      "0 0 255\tBlue by hand\n"
                                                      "255 255 255\tComment to Log-Write\n"},
                                           ExportCase{"CssOutputAll", 1, 1, false, "samples.css",
                                                      ":root {\n"
                                                      "    --blue-by-hand: #000000;\n"
                                                      "    --orange-warm: #804000;\n"
                                                      "    --comment-to-log-write: #ffffff;\n"
                                                      "}\n"},
                                           ExportCase{"RrggbbBothSelected", 2, 2, true,
                                                      "samples.txt",
                                                      "0000FF\n000000\nFFFFFF\nFFFFFF\n"}),
                         [](const auto &info) { return info.param.name; });

TEST_F(ExportTest, IntoAFolderThatCannotBeMadeSaysSoAndLeavesNothingBehind) {
    writeLog(ThreeRecords());
    openWindow();
    // A file stands where the folder would be: no user, root neither, can write under it.
    QFile blocker(pathIn("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString target = pathIn("not-a-folder/palette.gpl");
    exportAs(0, 2, false, target);
    waitForExport();
    // By now the export dialog has done its part, so this box is looked for in the window itself.
    auto *box = window().findChild<QMessageBox *>("ExportFailure");
    ASSERT_NE(box, nullptr);
    // "Not a directory" is the system's text for ENOTDIR, which a path through an ordinary file
    // gives.
    EXPECT_EQ(box->text(), "cannot write the palette " + target + ": Not a directory");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    box->button(QMessageBox::Ok)->click();
    // AllEntries lists folders as well as files, so a folder made on the way would show up here.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"ColorSMP.CSV", "not-a-folder"}));
    EXPECT_EQ(FileBytes(pathIn("not-a-folder")), QByteArray());
}

// Opens the dialog by hand instead of through exportAs(), which would go on to press OK.
TEST_F(ExportTest, WithoutASelectionOffersAllRowsOnly) {
    writeLog(ThreeRecords());
    openWindow();
    table()->clearSelection();
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    auto *dialog = window().findChild<QDialog *>("ExportDialog");
    ASSERT_NE(dialog, nullptr);
    auto *selected = dialog->findChild<QCheckBox *>("ExportSelectedOnly");
    EXPECT_FALSE(selected->isEnabled());
    EXPECT_FALSE(selected->isChecked());
    // The suffix follows the form.
    auto *file = dialog->findChild<QLineEdit *>("ExportPath");
    // The suggestion is the log's own name with the suffix of the form: ColorSMP.CSV gives
    // ColorSMP.gpl for form 0 and ColorSMP.css for form 1.
    EXPECT_TRUE(file->text().endsWith("/ColorSMP.gpl")) << file->text().toStdString();
    dialog->findChild<QComboBox *>("ExportFormat")->setCurrentIndex(1);
    EXPECT_TRUE(file->text().endsWith("/ColorSMP.css")) << file->text().toStdString();
    dialog->reject();
}

// Each label's access key focuses its box: Alt+O the form, Alt+C the colours, Alt+F the file.
TEST_F(ExportTest, EachLabelsAccessKeyFocusesItsBox) {
    writeLog(ThreeRecords());
    openWindow();
    QTest::mouseClick(exportButton(), Qt::LeftButton);
    auto *dialog = window().findChild<QDialog *>("ExportDialog");
    ASSERT_NE(dialog, nullptr);
    // The offscreen platform leaves the window that opened the dialog active.
    dialog->activateWindow();
    // Activation arrives as an event, and access keys work only in the active window, so pressing
    // them earlier could do nothing.
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    for (const auto &[key, box] :
         {std::pair{Qt::Key_F, "ExportPath"}, std::pair{Qt::Key_O, "ExportFormat"},
          std::pair{Qt::Key_C, "ExportSides"}}) {
        // The key goes to the dialog and not to a field, so the focus moves only if a label's
        // access key takes it there.
        QTest::keyClick(dialog, key, Qt::AltModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString(box));
    }
    auto *path = dialog->findChild<QLineEdit *>("ExportPath");
    QStringList shown;
    // Gathers the text of each label whose buddy is the path field; a second label tied to it
    // would make the list longer.
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->buddy() == path) {
            shown << label->text();
        }
    }
    EXPECT_EQ(shown, QStringList({"&File:"})) << "one label, its & an access key";
    dialog->reject();
}

// Gives the permission bits without the file type, or 0 if stat fails. stat follows links, so a
// link gives its target's mode.
mode_t ModeOf(const QString &path) {
    struct stat status {};
    return stat(qPrintable(path), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A dialog that was closed can remain a child of the window until its deferred deletion, so a
// hidden one counts as none.
QDialog *ExportDialogOf(SamplesWindow &window) {
    auto *dialog = window.findChild<QDialog *>("ExportDialog");
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

// The log shown, by its own name or through a link, is never the file the palette goes to:
// the dialog says so and stays open for another name.
TEST_F(ExportTest, RefusesToWriteOverTheLogItIsMadeOf) {
    writeLog(ThreeRecords());
    openWindow();
    // The target is relative, so it is resolved from the link's own folder and leads to the log
    // beside it.
    ASSERT_EQ(symlink("ColorSMP.CSV", qPrintable(pathIn("link.gpl"))), 0);
    for (const QString &target : {logPath(), pathIn("link.gpl")}) {
        exportAs(0, 2, false, target);
        // The refusal belongs to the export dialog, unlike the failure box, which comes after the
        // dialog.
        auto *box = ExportDialogOf(window())->findChild<QMessageBox *>("ExportOverLog");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(),
                  "cannot write the palette " + target + ": it is the sample log it is made of");
        box->button(QMessageBox::Ok)->click();
        // Objects handed to deleteLater wait for an event loop, and none runs here. Deleting them
        // now keeps the lookups by name from finding a closed one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(ExportDialogOf(window()), nullptr) << "the dialog waits for another name";
        // Closed and then deleted, so that the next turn's exportAs() finds its own new dialog and
        // not this one.
        ExportDialogOf(window())->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FileBytes(logPath()), ThreeRecords());
    }
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"ColorSMP.CSV", "link.gpl"}));
}

// A file that is there already is replaced only when the user says so, and keeps its
// permissions; a link to it stays a link.
TEST_F(ExportTest, AsksBeforeReplacingAFileAndKeepsItsPermissions) {
    writeLog(ThreeRecords());
    openWindow();
    ASSERT_TRUE(QDir(folder_.path()).mkdir("real"));
    const QString file = pathIn("real/old.txt");
    // Both names lead to the same file. The link does not exist yet in the first turn; the last
    // line of the loop makes it.
    for (const QString &target : {file, pathIn("link.txt")}) {
        SCOPED_TRACE(target.toStdString());
        QFile before(file);
        // Written afresh each turn, since the first turn ends with the palette in it.
        ASSERT_TRUE(before.open(QIODevice::WriteOnly | QIODevice::Truncate));
        before.write("before\n");
        before.close();
        // A mode of 0600 is narrower than a new file usually gets, so a replacement that did not
        // carry the permissions over would show.
        ASSERT_EQ(chmod(qPrintable(file), 0600), 0);
        exportAs(2, 0, false, target);
        auto *question = ExportDialogOf(window())->findChild<QMessageBox *>("ExportReplace");
        ASSERT_NE(question, nullptr);
        // The question names the path as typed: in the second turn link.txt, not the old.txt
        // behind it.
        EXPECT_EQ(question->text(),
                  QString("A file named \u201c%1\u201d already exists. Do you want to replace it?")
                      .arg(QFileInfo(target).fileName()));
        // With Cancel as the default button, pressing Enter keeps the file.
        EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Cancel));
        question->button(QMessageBox::Cancel)->click();
        // Removes the answered question, so that the search below can find only the one asked
        // next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(FileBytes(file), QByteArray("before\n"));
        // Asked again, the user replaces it.
        QTest::mouseClick(
            ExportDialogOf(window())->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
            Qt::LeftButton);
        question = window().findChild<QMessageBox *>("ExportReplace");
        ASSERT_NE(question, nullptr);
        question->findChild<QPushButton *>("ExportReplaceButton")->click();
        waitForExport();
        // Form 2 with the input side writes one line per record, newest first; 255, 128, 0 becomes
        // FF8000.
        EXPECT_EQ(FileBytes(file), QByteArray("0000FF\nFF8000\nFFFFFF\n"));
        EXPECT_EQ(ModeOf(file), 0600u);
        // In the first turn the link is made, so both sides are true. In the second the name is
        // taken, symlink fails and both sides are false.
        ASSERT_EQ(symlink("real/old.txt", qPrintable(pathIn("link.txt"))) == 0, target == file);
    }
    // The second turn wrote through the link; had the link itself been replaced, a plain file
    // would stand here.
    EXPECT_TRUE(QFileInfo(pathIn("link.txt")).isSymLink());
    EXPECT_EQ(QDir(pathIn("real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"old.txt"}));
}

// A large log goes out a slice at a time between the event loop's turns: nothing is written
// before the loop turns, and the file appears whole at the end.
TEST_F(ExportTest, ALargeLogIsWrittenInSlicesBetweenEvents) {
    writeLog(NumberedRecords(30000));
    openWindow();
    table()->clearSelection();
    exportAs(0, 0, false, pathIn("all.gpl"));
    // Found without waiting, as exportAs() returns while the export is still to be done.
    auto *progress = window().findChild<QProgressDialog *>("ExportProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(QFileInfo::exists(pathIn("all.gpl")));
    int steps = 0;
    QObject::connect(progress, &QProgressDialog::canceled, [] { ADD_FAILURE() << "cancelled"; });
    // Turns the event loop by hand instead of calling waitForExport(), so that the turns can be
    // counted.
    while (window().findChild<QProgressDialog *>("ExportProgress") != nullptr) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions undone when called outside an event loop.
        // Without this line the finished dialog would still be found and the loop would run into
        // its limit.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++steps;
        ASSERT_LT(steps, 100000);
    }
    // 30 000 records need at least 6 slices. The bound is lower because one call of processEvents
    // may handle several events.
    EXPECT_GE(steps, 3) << "30 000 records in slices of 5 000 at most";
    QByteArray expected = "GIMP Palette\nName: all\nColumns: 0\n";
    // Each record's comment is its number and the newest has the highest, so the palette counts
    // down from 29999.
    for (int i = 29999; i >= 0; --i) {
        expected += "255 128 0\t" + QByteArray::number(i) + '\n';
    }
    EXPECT_EQ(FileBytes(pathIn("all.gpl")), expected);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"ColorSMP.CSV", "all.gpl"}));
}

// Cancelled half-way, the export leaves no file, and a file it was to replace as it was.
TEST_F(ExportTest, CancelledLeavesNoPartOfThePalette) {
    writeLog(NumberedRecords(30000));
    openWindow();
    table()->clearSelection();
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "replacing a file" : "a new file");
        if (existing) {
            // This object goes out of scope at the end of the block, which flushes and closes the
            // file before the export looks at it.
            QFile before(pathIn("all.css"));
            ASSERT_TRUE(before.open(QIODevice::WriteOnly));
            before.write("before");
        }
        exportAs(1, 2, false, pathIn("all.css"));
        if (existing) {
            // The export starts only after this answer, so the progress dialog cannot be looked
            // for earlier.
            window()
                .findChild<QMessageBox *>("ExportReplace")
                ->findChild<QPushButton *>("ExportReplaceButton")
                ->click();
        }
        auto *progress = window().findChild<QProgressDialog *>("ExportProgress");
        ASSERT_NE(progress, nullptr);
        // Cancelling must come after something was written. The wait ends at the first progress
        // above 0, which is one slice of 5000.
        ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->value() > 0; }));
        EXPECT_EQ(progress->labelText(), QString("Writing 5000 of 30000 records"));
        EXPECT_EQ(progress->maximum(), 30000);
        // Cancel, as the user presses it.
        progress->findChild<QPushButton *>()->click();
        waitForExport();
        // Hidden entries are listed too, so a temporary file whose name begins with a dot would be
        // noticed.
        EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  existing ? QStringList({"ColorSMP.CSV", "all.css"})
                           : QStringList({"ColorSMP.CSV"}));
        EXPECT_EQ(FileBytes(pathIn("all.css")),
                  existing ? QByteArray("before") : QByteArray("(unreadable)"));
    }
}

} // namespace
} // namespace tinctara::test
