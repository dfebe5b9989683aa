#include "SamplesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <ostream>

namespace tinctara::test {
namespace {

QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class ExportTest : public SamplesTest {
protected:
    // Presses Export..., makes the choices in the dialog and presses OK.
    void exportAs(int format, int sides, bool selectedOnly, const QString &path) {
        QTest::mouseClick(exportButton(), Qt::LeftButton);
        auto *dialog = window().findChild<QDialog *>("ExportDialog");
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        dialog->findChild<QComboBox *>("ExportFormat")->setCurrentIndex(format);
        dialog->findChild<QComboBox *>("ExportSides")->setCurrentIndex(sides);
        auto *selected = dialog->findChild<QCheckBox *>("ExportSelectedOnly");
        if (selected->isEnabled()) {
            selected->setChecked(selectedOnly);
        }
        auto *file = dialog->findChild<QLineEdit *>("ExportPath");
        file->selectAll();
        QTest::keyClicks(file, path);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Selects the rows, top first.
    void selectRows(std::initializer_list<int> rowsToSelect) {
        table()->clearSelection();
        for (int row : rowsToSelect) {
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
    const char *file;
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
    selectRows({0, 2});
    exportAs(c.format, c.sides, c.selectedOnly, pathIn(c.file));
    EXPECT_EQ(FileBytes(pathIn(c.file)), QByteArray(c.bytes));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"ColorSMP.CSV", c.file}))
        << "no temporary file is left behind";
    EXPECT_EQ(window().findChild<QMessageBox *>(), nullptr);
}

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
    auto *box = window().findChild<QMessageBox *>("ExportFailure");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "cannot write the palette " + target + ": Not a directory");
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    box->button(QMessageBox::Ok)->click();
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"ColorSMP.CSV", "not-a-folder"}));
    EXPECT_EQ(FileBytes(pathIn("not-a-folder")), QByteArray());
}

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
    ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
    for (const auto &[key, box] :
         {std::pair{Qt::Key_F, "ExportPath"}, std::pair{Qt::Key_O, "ExportFormat"},
          std::pair{Qt::Key_C, "ExportSides"}}) {
        QTest::keyClick(dialog, key, Qt::AltModifier);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString(box));
    }
    auto *path = dialog->findChild<QLineEdit *>("ExportPath");
    QStringList shown;
    for (const QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->buddy() == path) {
            shown << label->text();
        }
    }
    EXPECT_EQ(shown, QStringList({"&File:"})) << "one label, its & an access key";
    dialog->reject();
}

} // namespace
} // namespace tinctara::test
