/*
 * Shows a log's records as table rows without holding them all: it works with positions, counted
 * from 0 for the newest record, and reads the records behind them through the reader. With no
 * filter a row is its position; under one, matches_ translates rows to positions. open, setFilter
 * and follow bring in the newest records, and repeated workSlice calls extend the rows towards the
 * oldest. The view is told of changed rows by the model's begin and end calls, and a shift of
 * positions has to empty the cache.
 */
#include "SamplesModel.h"

#include "SamplesTexts.h"
#include "desktop/ColourNameText.h"
#include "desktop/ColourNotations.h"
#include "desktop/QtRgb.h"
#include "exchange/ColourTransfer.h"

#include <QApplication>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

namespace tinctara {
namespace {

// Records read at once around the one asked for: a screenful and more in one read.
constexpr size_t CacheBlock = 128;

const LoggedColour &SideOf(const SampleRecord &record, int column) {
    return column < SamplesModel::OutputHex ? record.input : record.output;
}

// A swatch of the colour with a grey edge, so that one close to the table's own colour keeps its
// extent; the same in a selected row, where the view would tint a plain colour.
QIcon SwatchIcon(const QColor &colour) {
    const int size = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    {
        // The painter has to end before the pixmap is put into the icon, hence the block. An
        // outline of size - 1 still covers the last pixel: for a size of 16, drawRect with 15
        // draws from 0 to 15.
        QPainter painter(&pixmap);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(0, 0, size - 1, size - 1);
    }
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

} // namespace

Rgb RgbFromLogged(const LoggedColour &side) {
    return {side.hexRed(), side.hexGreen(), side.hexBlue()};
}

SamplesModel::SamplesModel(std::string path, QObject *parent)
    : QAbstractTableModel(parent), reader_(std::move(path)) {}

void SamplesModel::open() {
    beginResetModel();
    failed(reader_.open());
    restart();
    endResetModel();
    emit statusChanged();
}

// Rebuilds the rows from what the reader has indexed. Callers put it inside a model reset, with
// failure_ up to date, since a failure leaves the table empty. Under a filter the first slice is
// searched right here. swatches_ stays, being keyed by colour and not by position.
void SamplesModel::restart() {
    cache_.clear();
    rows_ = 0;
    matches_.clear();
    searched_ = 0;
    if (failure_) {
        return;
    }
    if (filter_.isEmpty()) {
        rows_ = reader_.size();
    } else {
        searchOlder();
    }
}

// Overwrites the old state either way, so a successful read also clears an earlier failure.
bool SamplesModel::failed(const std::optional<LogReadFailure> &failure) {
    failure_ = failure;
    return failure.has_value();
}

// Searching goes before indexing, so the filter catches up with the known records before more are
// added. False means finished or failed; failure() tells which.
bool SamplesModel::workSlice() {
    if (failure_) {
        return false;
    }
    if (searching()) {
        searchOlder();
    } else if (!reader_.complete()) {
        indexOlder();
    }
    emit statusChanged();
    return !failure_ && (searching() || !reader_.complete());
}

void SamplesModel::searchOlder() {
    std::vector<size_t> older;
    // searched_ must not exceed the reader's size, or the subtraction wraps. With 50000 records
    // the slices are 20000, 20000 and 10000.
    const size_t count = std::min(FilterSliceRecords, reader_.size() - searched_);
    if (failed(reader_.matching(filter_.toStdString(), searched_, count, older))) {
        return;
    }
    searched_ += count;
    if (!older.empty()) {
        const auto first = static_cast<int>(matches_.size());
        // Older matches have higher positions and go at the end, which keeps matches_ newest
        // first. The last row is inclusive: 3 matches after 7 others become rows 7 to 9.
        beginInsertRows({}, first, first + static_cast<int>(older.size()) - 1);
        matches_.insert(matches_.end(), older.begin(), older.end());
        endInsertRows();
    }
}

void SamplesModel::indexOlder() {
    const size_t before = reader_.size();
    if (failed(reader_.indexOlder())) {
        beginResetModel();
        restart();
        endResetModel();
    } else if (filter_.isEmpty() && reader_.size() > before) {
        // The reader has already grown, but rowCount goes by rows_, so the view sees the old count
        // until the insertion is announced. From 1000 to 1500 records, rows 1000 to 1499 are
        // added.
        beginInsertRows({}, static_cast<int>(rows_), static_cast<int>(reader_.size() - 1));
        rows_ = reader_.size();
        endInsertRows();
    }
    // Under a filter the records just indexed are searched by the next slices.
}

// A log begun anew or a failure rebuilds the table, while appended records are only inserted at
// the top, which spares the view a reset and so keeps its selection.
void SamplesModel::follow() {
    const bool failedBefore = failure_.has_value();
    const SampleLogReader::Followed followed = reader_.follow();
    failed(followed.failure);
    if (followed.restarted) {
        // A log that stays missing or unreadable keeps its empty table and its selection.
        if (!(failedBefore && failure_)) {
            beginResetModel();
            restart();
            endResetModel();
        }
    } else if (failure_) {
        beginResetModel();
        restart();
        endResetModel();
    } else if (followed.appended > 0) {
        // Every position moves down by the records that came in at position 0.
        cache_.clear();
        const size_t appended = followed.appended;
        if (filter_.isEmpty()) {
            beginInsertRows({}, 0, static_cast<int>(appended - 1));
            rows_ = reader_.size();
            endInsertRows();
        } else {
            std::vector<size_t> newer;
            failed(reader_.matching(filter_.toStdString(), 0, appended, newer));
            // Old matches move before the new ones go in front. With 3 records appended, matches 0
            // and 4 become 3 and 7, and a new match at 1 gives 1, 3, 7. searched_ grows by the
            // same 3, as positions 0 to 2 were searched just now.
            for (size_t &position : matches_) {
                position += appended;
            }
            searched_ += appended;
            if (!newer.empty()) {
                beginInsertRows({}, 0, static_cast<int>(newer.size()) - 1);
                matches_.insert(matches_.begin(), newer.begin(), newer.end());
                endInsertRows();
            }
        }
    }
    emit statusChanged();
}

// An unchanged text returns early, as a reset would cost the view its selection and, under a
// filter, start the search over.
void SamplesModel::setFilter(const QString &text) {
    if (text == filter_) {
        return;
    }
    beginResetModel();
    filter_ = text;
    restart();
    endResetModel();
    emit statusChanged();
}

SamplesStatus SamplesModel::status() const {
    const uint64_t fileBytes = reader_.fileBytes();
    // Rounds down, so 999 of 1000 bytes are 99 %; an empty file counts as done, which also avoids
    // a division by zero.
    const auto percentOf = [fileBytes](uint64_t bytes) {
        return fileBytes == 0 ? 100 : static_cast<int>(bytes * 100 / fileBytes);
    };
    SamplesStatus status{.records = reader_.size(),
                         .skipped = reader_.skippedLines(),
                         .indexedPercent =
                             reader_.complete() ? 100 : percentOf(reader_.indexedBytes()),
                         .filtered = !filter_.isEmpty(),
                         .matches = matches_.size()};
    // Indexing and searching take turns, so the search goes on while older records are read.
    status.searching = status.filtered && (searching() || !reader_.complete());
    // In a file of 1000 bytes whose oldest searched record starts at byte 400, the search has
    // covered 600 bytes: 60 %.
    if (status.searching) {
        // The search goes from the newest record back: it has looked at the bytes from the
        // oldest record searched to the end.
        status.searchedPercent =
            searched_ == 0 ? 0 : percentOf(fileBytes - reader_.offsetOf(searched_ - 1));
    }
    return status;
}

size_t SamplesModel::positionOf(int row) const {
    return filter_.isEmpty() ? static_cast<size_t>(row) : matches_[static_cast<size_t>(row)];
}

// Blocks start at multiples of CacheBlock: position 300 loads 256 to 383, so neighbouring rows
// share one read. A failed read leaves the cache empty, and the next call tries again. The pointer
// is good only until a later call loads another block, so callers use or copy it at once.
const SampleRecord *SamplesModel::cached(size_t position) const {
    if (position < cacheFirst_ || position >= cacheFirst_ + cache_.size()) {
        cache_.clear();
        cacheFirst_ = position - position % CacheBlock;
        std::vector<SampleRecord> block;
        block.reserve(CacheBlock);
        // The reader hands them over oldest first, which is the highest position first.
        const std::optional<LogReadFailure> failure =
            reader_.visit(cacheFirst_, CacheBlock, [&block](size_t, const SampleRecord &record) {
                block.push_back(record);
            });
        if (failure) {
            return nullptr;
        }
        cache_.assign(block.rbegin(), block.rend());
    }
    const size_t offset = position - cacheFirst_;
    return offset < cache_.size() ? &cache_[offset] : nullptr;
}

std::optional<SampleRecord> SamplesModel::record(int row) const {
    if (row < 0 || row >= rowCount()) {
        return std::nullopt;
    }
    const SampleRecord *found = cached(positionOf(row));
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

std::optional<LogReadFailure> SamplesModel::recordsOf(int first, int count,
                                                      std::vector<SampleRecord> &records) const {
    const auto end = static_cast<size_t>(std::min(first + count, rowCount()));
    // Each run joins rows whose positions follow one another: matches 4, 5, 6, 9 are read as 4 to
    // 6 and then 9. Without a filter all the rows form one run. On a failure the records already
    // appended stay in the vector.
    for (auto row = static_cast<size_t>(std::max(first, 0)); row < end;) {
        const size_t position = positionOf(static_cast<int>(row));
        size_t run = 1;
        while (row + run < end && positionOf(static_cast<int>(row + run)) == position + run) {
            ++run;
        }
        // The reader hands them over oldest first, which is the lowest row last.
        const size_t from = records.size();
        if (std::optional<LogReadFailure> failure =
                reader_.visit(position, run, [&records](size_t, const SampleRecord &record) {
                    records.push_back(record);
                })) {
            return failure;
        }
        // Turns round only this run's part, leaving the rows before it in place.
        std::reverse(records.begin() + static_cast<std::ptrdiff_t>(from), records.end());
        row += run;
    }
    return std::nullopt;
}

int SamplesModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return static_cast<int>(filter_.isEmpty() ? rows_ : matches_.size());
}

int SamplesModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SamplesModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const SampleRecord *record = cached(positionOf(index.row()));
    if (record == nullptr) {
        return {};
    }
    const int column = index.column();
    const LoggedColour &side = SideOf(*record, column);
    const bool hexColumn = column == InputHex || column == OutputHex;
    const bool colourColumn = column >= InputHex;
    switch (role) {
    case Qt::DisplayRole:
        if (column == Comment) {
            return QString::fromStdString(record->comment);
        }
        if (column == DateTime) {
            return QString::fromStdString(record->date + ' ' + record->time);
        }
        return hexColumn ? QString::fromStdString(side.hex) : QString::number(side.value);
    case Qt::DecorationRole:
        if (hexColumn) {
            const QColor colour = QColorFromRgb(RgbFromLogged(side));
            if (const QIcon *icon = swatches_.object(colour.rgb())) {
                return *icon;
            }
            auto *icon = new QIcon(SwatchIcon(colour));
            // The cache owns the icon from here and may drop it at a later insert, so the caller
            // gets a copy.
            swatches_.insert(colour.rgb(), icon);
            return *icon;
        }
        // Hex cells have returned with their swatch, so the warning icon shows beside the number;
        // the tool tip below covers both cells of a side.
        if (colourColumn && !side.agrees()) {
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return {};
    case Qt::ToolTipRole:
        if (colourColumn && !side.agrees()) {
            return DisagreeingSideText(side.red, side.green, side.blue, side.value);
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        // A screen reader user hears a colour, not six characters, and how a side disagrees.
        if (colourColumn) {
            const QString name =
                ColourNameLine(Rgb{side.hexRed(), side.hexGreen(), side.hexBlue()});
            return side.agrees()
                       ? name
                       : name + QStringLiteral("; ") +
                             DisagreeingSideText(side.red, side.green, side.blue, side.value);
        }
        return {};
    default:
        return {};
    }
}

QVariant SamplesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // Kept in the order of Column, whose values index it.
    static const char *const titles[ColumnCount] = {CommentColumnTitle,   DateTimeColumnTitle,
                                                    InputHexColumnTitle,  InputValueColumnTitle,
                                                    OutputHexColumnTitle, OutputValueColumnTitle};
    return section >= 0 && section < ColumnCount ? SamplesWords(titles[section]) : QVariant();
}

Qt::ItemFlags SamplesModel::flags(const QModelIndex &index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled;
}

QStringList SamplesModel::mimeTypes() const {
    return {QString::fromLatin1(XColorType), QStringLiteral("text/plain")};
}

QMimeData *SamplesModel::mimeData(const QModelIndexList &indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    // Only the first index counts, whatever else is selected; a null result starts no drag.
    const std::optional<SampleRecord> dragged = record(indexes.front().row());
    if (!dragged) {
        return nullptr;
    }
    const QColor colour = QColorFromRgb(RgbFromLogged(dragged->input));
    return ColourMimeData(colour, NotationsOf(colour).hex);
}

} // namespace tinctara
