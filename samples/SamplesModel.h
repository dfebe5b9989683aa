#pragma once

#include "SamplesTexts.h"
#include "model/Rgb.h"
#include "samplelog/SampleLogReader.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QColor>
#include <QIcon>

#include <optional>
#include <string>
#include <vector>

namespace tinctara {

// The rows of a sample log, newest first, over the reader's index of record offsets: a row's
// record is read from the file when the view asks for it, a block of neighbours at a time, so
// that a log of a million records costs its index and one block, never a copy of the file.
class SamplesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Comment, DateTime, InputHex, InputValue, OutputHex, OutputValue, ColumnCount };

    explicit SamplesModel(std::string path, QObject *parent = nullptr);

    // About 10 ms of work each, so that the event loop turns between two slices.
    static constexpr size_t FilterSliceRecords = 20000;

    // Opens the log with its newest records; the older ones come with workSlice.
    void open();
    // Searches the next records for the filter's text, or else indexes the next chunk of
    // older records; false once nothing is left to do.
    bool workSlice();
    // Takes in what was appended since the last read, or the whole log again when it was
    // replaced, without reading it from its start otherwise.
    void follow();
    // Shows only the records whose comment holds the text, the newest found at once and the
    // rest by workSlice; every record for an empty text.
    void setFilter(const QString &text);

    // The record a row shows; nothing when it cannot be read.
    std::optional<SampleRecord> record(int row) const;
    // The records of the rows first .. first + count - 1, top first, appended to records:
    // records that are neighbours in the log are read together.
    std::optional<LogReadFailure> recordsOf(int first, int count,
                                            std::vector<SampleRecord> &records) const;
    bool complete() const { return reader_.complete(); }
    // Whether the filter has still records to search.
    bool searching() const { return !filter_.isEmpty() && searched_ < reader_.size(); }
    // What the status line shows: the counts and how far reading and searching have come.
    SamplesStatus status() const;
    const std::optional<LogReadFailure> &failure() const { return failure_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    // A dragged row carries its input colour, as a swatch carries its own.
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

signals:
    // The counts or the failure the status line shows have changed.
    void statusChanged();

private:
    void indexOlder();
    void searchOlder();
    size_t positionOf(int row) const;
    // The record at the reader's position, from a block read around it.
    const SampleRecord *cached(size_t position) const;
    void restart();
    // Notes a failure; true when there was one.
    bool failed(const std::optional<LogReadFailure> &failure);

    SampleLogReader reader_;
    std::optional<LogReadFailure> failure_;
    QString filter_;
    size_t rows_ = 0;             // the rows shown while no filter is set
    std::vector<size_t> matches_; // the positions shown while one is, newest first
    size_t searched_ = 0;         // the positions 0 .. searched_ - 1 searched for it
    mutable size_t cacheFirst_ = 0;
    mutable std::vector<SampleRecord> cache_; // the records at cacheFirst_ and after
    // A swatch's icon a colour, made once: the view asks for it at every paint of its cell.
    mutable QCache<QRgb, QIcon> swatches_{1024};
};

// The colour a logged side stands for: its hex text's.
Rgb RgbFromLogged(const LoggedColour &side);

} // namespace tinctara
