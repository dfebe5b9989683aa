/*
 * Exports records to a palette file in steps driven by a zero-interval timer. start opens the
 * replacement file and writes the header; each tick then runs slice, which lets the model read on
 * until every row is known, unless the rows were given, and after that writes one batch a tick.
 * The batch that reaches the end adds the footer and commits. Errors go through fail, which drops
 * the file before it reports.
 */
#include "PaletteExport.h"

#include "SamplesModel.h"
#include "SamplesTexts.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace tinctara {

PaletteExport::PaletteExport(SamplesModel &model, PaletteFormat format, PaletteSides sides,
                             QString path, std::optional<std::vector<Rows>> rows, QObject *parent)
    : QObject(parent), model_(model), composer_(format, sides), path_(std::move(path)),
      rows_(std::move(rows)) {
    connect(&timer_, &QTimer::timeout, this, &PaletteExport::slice);
    if (rows_) {
        takeRows(std::move(*rows_));
    }
}

// Setting rows_ is what turns slice from reading to writing. Ranges {2, 3} and {10, 1} give total_
// 4 and next_ 2; with no ranges the first writeSlice writes just the footer and commits.
void PaletteExport::takeRows(std::vector<Rows> rows) {
    rows_ = std::move(rows);
    total_ = 0;
    for (const Rows &range : *rows_) {
        total_ += static_cast<size_t>(range.count);
    }
    next_ = rows_->empty() ? 0 : rows_->front().first;
}

// A failure here is signalled before start returns, so the signals must be connected first.
void PaletteExport::start() {
    if (std::optional<ReplaceFailure> failure =
            file_.begin(QFile::encodeName(path_).toStdString())) {
        failWriting(*failure);
        return;
    }
    if (std::optional<ReplaceFailure> failure =
            file_.write(composer_.header(QFileInfo(path_).completeBaseName().toStdString()))) {
        failWriting(*failure);
        return;
    }
    timer_.start(0);
}

void PaletteExport::cancel() {
    timer_.stop();
    file_.abandon();
}

void PaletteExport::fail(const QString &message) {
    cancel();
    emit failed(message);
}

void PaletteExport::failWriting(const ReplaceFailure &failure) {
    fail(ExportFailureText(path_, failure.error));
}

void PaletteExport::slice() {
    if (rows_) {
        writeSlice();
        return;
    }
    // Every row: the older records are read, and searched, first.
    if (model_.workSlice()) {
        const SamplesStatus status = model_.status();
        const int percent = status.filtered ? status.searchedPercent : status.indexedPercent;
        emit progressed(ExportReadingText(percent), percent, 100);
        return;
    }
    // workSlice returns false on a failure too, so that must be ruled out before the rows count as
    // complete.
    if (const std::optional<LogReadFailure> &failure = model_.failure()) {
        fail(UnreadableLogText(QFileInfo(path_).fileName(), *failure));
        return;
    }
    takeRows({{0, model_.rowCount()}});
}

void PaletteExport::writeSlice() {
    std::vector<SampleRecord> records;
    // Fills one batch across ranges: with ranges of 3000 and 4000 rows the first batch takes 3000
    // and 2000, the second the remaining 2000. range_ moves on only when its range is used up, and
    // its reaching rows_->size() marks the last batch.
    while (range_ < rows_->size() && records.size() < static_cast<size_t>(SliceRecords)) {
        const Rows &rows = (*rows_)[range_];
        const int count = std::min(rows.first + rows.count - next_,
                                   SliceRecords - static_cast<int>(records.size()));
        if (std::optional<LogReadFailure> failure = model_.recordsOf(next_, count, records)) {
            fail(UnreadableLogText(QFileInfo(path_).fileName(), *failure));
            return;
        }
        next_ += count;
        if (next_ == rows.first + rows.count && ++range_ < rows_->size()) {
            next_ = (*rows_)[range_].first;
        }
    }
    std::string bytes;
    for (const SampleRecord &record : records) {
        bytes += composer_.entries(record);
    }
    written_ += records.size();
    const bool last = range_ == rows_->size();
    if (last) {
        bytes += composer_.footer();
    }
    if (std::optional<ReplaceFailure> failure = file_.write(bytes)) {
        failWriting(*failure);
        return;
    }
    emit progressed(ExportWritingText(written_, total_), static_cast<int>(written_),
                    static_cast<int>(total_));
    if (!last) {
        return;
    }
    timer_.stop();
    if (std::optional<ReplaceFailure> failure = file_.commit()) {
        failWriting(*failure);
        return;
    }
    emit finished(written_);
}

} // namespace tinctara
