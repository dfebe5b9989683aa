#pragma once

// A Samples window over a log of the test's own bytes in a fresh folder.

#include "samples/SamplesWindow.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tinctara::test {

// One record as the writer writes it, CR LF and all: the comment line, then both colours.
QByteArray Record(const char *comment, const char *dateTime, const char *input, const char *output);

// The worked example's three records, oldest first: white, orange with a comma in its
// comment, and blue whose input line was edited by hand and now disagrees with itself.
QByteArray ThreeRecords();

// That many orange records, their comments the numbers from 0 up: more than the newest chunk.
QByteArray NumberedRecords(int count);

class SamplesTest : public ::testing::Test {
protected:
    void TearDown() override;

    QString logPath() const { return folder_.filePath("ColorSMP.CSV"); }
    QString pathIn(const QString &name) const { return folder_.filePath(name); }
    void writeLog(const QByteArray &bytes);
    void appendLog(const QByteArray &bytes);
    // Opens the window over logPath() and waits until it is shown.
    void openWindow();

    SamplesWindow &window() { return *window_; }
    QTableView *table() const;
    QLineEdit *filter() const;
    QPushButton *exportButton() const;
    QString status() const;
    // Runs the event loop until the status line reads the text, 10 s at most.
    void waitForStatus(const QString &text);
    // Each row as "comment | date time | RRGGBB | value | RRGGBB | value", top first.
    QStringList rows() const;

    QTemporaryDir folder_;
    std::unique_ptr<SamplesWindow> window_;
};

} // namespace tinctara::test
