/*
 * Builds sample logs as raw bytes, writes them to a file in the test's folder and opens a window
 * over that file. A test usually calls writeLog(), then openWindow(), then reads the window
 * through the lookups; appendLog(), or a later writeLog(), plays a change under an open window.
 * The lookups find child widgets by object name and go through window_, so they need a window to
 * exist.
 */
#include "SamplesFixture.h"

#include <QFile>
#include <QTest>

namespace tinctara::test {

QByteArray Record(const char *comment, const char *dateTime, const char *input,
                  const char *output) {
    // Starting from a QByteArray makes each + a concatenation; two plain char pointers cannot be
    // added.
    return QByteArray("\r\n") + comment + ',' + dateTime + "\r\nInClr," + input + "\r\nOutClr," +
           output + "\r\n";
}

QByteArray ThreeRecords() {
    return Record("Comment to Log-Write", "2024/03/05,14:07:09",
                  "255,255,255,16777215,DecHexFFFFFF", "255,255,255,16777215,DecHexFFFFFF") +
           Record("orange, warm", "2024/03/05,14:08:00", "255,128,0,33023,DecHexFF8000",
                  "128,64,0,16512,DecHex804000") +
           Record("Blue by hand", "2024/03/06,09:00:00", "1,2,3,197121,DecHex0000FF",
                  "0,0,0,0,DecHex000000");
}

QByteArray NumberedRecords(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // The temporary number lives until the whole call ends, so its constData() stays valid
        // inside Record().
        bytes += Record(QByteArray::number(i).constData(), "2024/03/05,14:07:09",
                        "255,128,0,33023,DecHexFF8000", "0,0,0,0,DecHex000000");
    }
    return bytes;
}

void SamplesTest::TearDown() {
    // The window goes first, while the folder holding its log still exists.
    window_.reset();
}

void SamplesTest::writeLog(const QByteArray &bytes) {
    QFile file(logPath());
    // A failed ASSERT here leaves this helper only; the test is marked failed but runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void SamplesTest::appendLog(const QByteArray &bytes) {
    QFile file(logPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void SamplesTest::openWindow() {
    window_ = std::make_unique<SamplesWindow>(logPath());
    window_->present();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

QTableView *SamplesTest::table() const {
    return window_->findChild<QTableView *>("SamplesTable");
}

QLineEdit *SamplesTest::filter() const {
    return window_->findChild<QLineEdit *>("SamplesFilter");
}

QPushButton *SamplesTest::exportButton() const {
    return window_->findChild<QPushButton *>("SamplesExport");
}

QString SamplesTest::status() const {
    return window_->findChild<QLabel *>("SamplesStatus")->text();
}

void SamplesTest::waitForStatus(const QString &text) {
    [[maybe_unused]] const bool reached =
        QTest::qWaitFor([this, &text] { return status() == text; }, 10000);
    // Read again rather than testing the flag, so that a timeout prints the text the line really
    // had.
    EXPECT_EQ(status(), text);
}

QStringList SamplesTest::rows() const {
    // The table's own model is read, so a filter's narrowing shows here too.
    const QAbstractItemModel *model = table()->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column) {
            cells << model->index(row, column).data().toString();
        }
        rows << cells.join(" | ");
    }
    return rows;
}

} // namespace tinctara::test
