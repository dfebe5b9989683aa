#pragma once

#include "samplelog/Palette.h"
#include "samplelog/ReplaceFile.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

namespace tinctara {

class SamplesModel;

// Writes rows of the Samples window as a palette file a slice of records at a time, between
// the event loop's other work: a log of millions of records neither stalls the window nor is
// held in memory, only a slice of it is. Every row goes out once the older records are all read
// (and searched, under a filter). The file appears whole at the end, or not at all: cancelled
// or failed, the export leaves nothing behind. The rows must not change meanwhile.
class PaletteExport : public QObject {
    Q_OBJECT
public:
    // About 10 ms of reading and composing each.
    static constexpr int SliceRecords = 5000;

    // Rows first .. first + count - 1.
    struct Rows {
        int first = 0;
        int count = 0;
    };

    // Every row when rows is nothing; a GIMP palette is named after the file.
    PaletteExport(SamplesModel &model, PaletteFormat format, PaletteSides sides, QString path,
                  std::optional<std::vector<Rows>> rows, QObject *parent = nullptr);

    // Starts the work; what follows comes by the signals.
    void start();
    // Stops it and removes what was written.
    void cancel();

signals:
    // How far it has come: a text, and done of total.
    void progressed(const QString &text, int done, int total);
    // Every record is in the file: written of them.
    void finished(size_t written);
    void failed(const QString &message);

private:
    void takeRows(std::vector<Rows> rows);
    void slice();
    void writeSlice();
    void fail(const QString &message);
    void failWriting(const ReplaceFailure &failure);

    SamplesModel &model_;
    PaletteComposer composer_;
    QString path_;
    std::optional<std::vector<Rows>> rows_; // nothing until every row is known
    size_t total_ = 0;                      // the rows to write ...
    size_t written_ = 0;                    // ... and those written so far
    size_t range_ = 0;                      // the range of rows_ being written ...
    int next_ = 0;                          // ... and its next row
    FileReplacement file_;
    QTimer timer_;
};

} // namespace tinctara
