/*
 * Keeps byte offsets of whole records and reads the records themselves only on request. open scans
 * a chunk at the file's end, indexOlder puts earlier chunks in front of it, and follow scans what
 * was appended, so the deque stays in file order throughout. Positions run the other way: the
 * record at file index i has position size - 1 - i. Before follow trusts the index it compares
 * three remembered pieces of the file with what is there now, and it either goes on, rescans the
 * unfinished end or starts over.
 */
#include "SampleLogReader.h"

#include "RecordScan.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tinctara {

namespace {

// Returned when the file gives fewer bytes than asked for, or when an indexed offset no longer
// holds a record.
constexpr LogReadFailure Changed{.cause = LogReadFailure::Cause::Changed};
// Enough of the bytes before the end of the index to tell a rewritten file from a grown one.
constexpr uint64_t EndMarkBytes = 32;
// Caps what follow reads to check its marks: three marks, so at most 12288 bytes however long a
// record or line is.
constexpr uint64_t MaxMarkBytes = 4096;
// Records are read in blocks of about this size: few reads, little memory.
constexpr uint64_t BlockBytes = 1 << 20;

// Needle and comment must both be folded for a match. Folding can change the length, so an index
// found in the folded text is no index into the original.
icu::UnicodeString Folded(const std::u16string &text) {
    icu::UnicodeString folded(text.data(), static_cast<int32_t>(text.size()));
    folded.foldCase();
    return folded;
}

} // namespace

// The locale's code page is asked for once, here; a later change of locale does not reach the
// decoder.
SampleLogReader::SampleLogReader(std::string path)
    : SampleLogReader(std::move(path), LocaleCodePageName()) {}

SampleLogReader::SampleLogReader(std::string path, std::string codePageName)
    : path_(std::move(path)), decoder_(codePageName) {}

// Everything here describes one opened file, so it is reset together: an offset or mark kept from
// the old file would be checked against the new one.
void SampleLogReader::forget() {
    file_.close();
    offsets_.clear();
    front_ = end_ = 0;
    appended_ = RecordScanner();
    endMark_ = pendingHead_ = pendingTail_ = Mark();
    skippedLines_ = 0;
}

std::optional<LogReadFailure> SampleLogReader::open(size_t chunkBytes) {
    forget();
    if (std::optional<LogReadFailure> failure = file_.open(path_)) {
        return failure;
    }
    const std::optional<uint64_t> size = file_.size();
    if (!size) {
        return SystemReadFailure(errno);
    }
    uint64_t start = 0;
    std::string bytes;
    if (std::optional<LogReadFailure> failure = chunkBefore(*size, chunkBytes, start, bytes)) {
        return failure;
    }
    // The index starts out empty at the chunk's start, and the scanner must start at the same
    // offset, because takeAppended puts its offsets into the index unchanged.
    front_ = end_ = start;
    appended_ = RecordScanner(start);
    takeAppended(bytes, start);
    return std::nullopt;
}

std::optional<LogReadFailure> SampleLogReader::chunkBefore(uint64_t before, size_t chunkBytes,
                                                           uint64_t &start,
                                                           std::string &bytes) const {
    // The window doubles until a resume point turns up or the file's start is reached. With before
    // 200000 and a window of 65536 the read starts at 134464, then at 68928, then at 0.
    for (uint64_t window = std::max<uint64_t>(chunkBytes, 1);; window *= 2) {
        const uint64_t from = before > window ? before - window : 0;
        if (std::optional<LogReadFailure> failure = file_.read(from, before - from, bytes)) {
            return failure;
        }
        if (bytes.size() != before - from) {
            return Changed;
        }
        if (from == 0) {
            start = 0;
            return std::nullopt;
        }
        // A chunk that ended on the chunk's own last byte would hold nothing: look further.
        const size_t point = FirstResumePoint(bytes);
        if (point != std::string::npos && point < bytes.size()) {
            start = from + point;
            // Callers take bytes[0] to be the byte at start, so what precedes the resume point is
            // dropped; the next older chunk reads it.
            bytes.erase(0, point);
            return std::nullopt;
        }
    }
}

// Nothing in the index changes until the chunk has been read, so after a failure the same call can
// be made again. Positions already handed out stay valid, as older records only join at the high
// end.
std::optional<LogReadFailure> SampleLogReader::indexOlder(size_t chunkBytes) {
    if (complete()) {
        return std::nullopt;
    }
    uint64_t start = 0;
    std::string bytes;
    if (std::optional<LogReadFailure> failure = chunkBefore(front_, chunkBytes, start, bytes)) {
        return failure;
    }
    const ScannedRecords scanned = ScanRecords(bytes);
    // The chunk ends just after an empty line, so nothing in it waits for more bytes.
    skippedLines_ += scanned.skippedLines + scanned.pendingLines;
    // Offsets here count from the chunk, and going through them backwards keeps the deque
    // ascending: start 1000 with offsets 0 and 120 pushes 1120, then 1000.
    for (auto offset = scanned.offsets.rbegin(); offset != scanned.offsets.rend(); ++offset) {
        offsets_.push_front(start + *offset);
    }
    front_ = start;
    return std::nullopt;
}

std::optional<LogReadFailure> SampleLogReader::readAppended(uint64_t fileSize) {
    // In blocks, so that a large append costs a block of memory, not its size.
    std::string bytes;
    // Each block moves appended_.end() on, so after a failure the blocks already taken stay
    // indexed and the next call continues behind them.
    for (uint64_t from = appended_.end(); from < fileSize; from += bytes.size()) {
        const uint64_t count = std::min(fileSize - from, BlockBytes);
        if (std::optional<LogReadFailure> failure = file_.read(from, count, bytes)) {
            return failure;
        }
        if (bytes.size() != count) {
            return Changed;
        }
        takeAppended(bytes, from);
    }
    return std::nullopt;
}

std::string SampleLogReader::bytesAt(uint64_t from, uint64_t count, const std::string &bytes,
                                     uint64_t bytesFrom) const {
    // Only a range wholly inside the bytes at hand is cut from them; a record that began in an
    // earlier block is read from the file again.
    if (from >= bytesFrom && from + count <= bytesFrom + bytes.size()) {
        return bytes.substr(from - bytesFrom, count);
    }
    std::string read;
    if (file_.read(from, count, read)) {
        read.clear(); // unread, the mark tells nothing, and the sizes still count
    }
    return read;
}

void SampleLogReader::takeAppended(const std::string &bytes, uint64_t bytesFrom) {
    std::vector<uint64_t> offsets;
    appended_.take(bytes, offsets);
    offsets_.insert(offsets_.end(), offsets.begin(), offsets.end());
    const uint64_t endBefore = end_;
    end_ = appended_.pendingFrom();
    // Bytes from end_ to seen belong to a record or line not yet finished.
    const uint64_t seen = appended_.end();
    // The last record whole, comment and date included: records differ little at their ends.
    if (end_ != endBefore || endMark_.from + endMark_.bytes.size() != end_) {
        // With end_ at 10000, a last record at 9880 is marked whole, while one at 2000 is marked
        // from 5904 on. Without any record the mark is up to 32 bytes and does not reach back
        // before front_.
        const uint64_t markFrom =
            offsets_.empty() ? end_ - std::min<uint64_t>(end_ - front_, EndMarkBytes)
                             : std::max(offsets_.back(), end_ - std::min(end_, MaxMarkBytes));
        endMark_ = {markFrom, bytesAt(markFrom, end_ - markFrom, bytes, bytesFrom)};
    }
    const uint64_t pending = seen - end_;
    // The head grows with the unfinished bytes until it holds 4096, then stays as it is until end_
    // moves.
    if (pendingHead_.from != end_ || pendingHead_.bytes.size() < std::min(pending, MaxMarkBytes)) {
        pendingHead_ = {end_, bytesAt(end_, std::min(pending, MaxMarkBytes), bytes, bytesFrom)};
    }
    const uint64_t tailFrom = seen - std::min(pending, MaxMarkBytes);
    // The second condition also keeps the unsigned subtraction below from wrapping.
    if (pendingTail_.from + pendingTail_.bytes.size() == bytesFrom &&
        pendingTail_.from <= tailFrom) {
        // The bytes just read go on from the tail.
        pendingTail_.bytes += bytes;
        // With end_ at 1000 and a tail of 1000..5096, 200 more bytes make tailFrom 1200, so the
        // first 200 bytes go and 4096 remain.
        pendingTail_.bytes.erase(0, tailFrom - pendingTail_.from);
        pendingTail_.from = tailFrom;
    } else {
        pendingTail_ = {tailFrom, bytesAt(tailFrom, seen - tailFrom, bytes, bytesFrom)};
    }
}

// A failed read counts as a mismatch, and so does a short one.
bool SampleLogReader::Mark::holds(const ReadOnlyFile &file) const {
    std::string read;
    return !file.read(from, bytes.size(), read) && read == bytes;
}

// The old scanner's skipped lines are carried over before it is replaced. Its pending lines are
// not, since their bytes are scanned again and would count twice.
void SampleLogReader::rescanPending() {
    skippedLines_ += appended_.skippedLines();
    appended_ = RecordScanner(end_);
    pendingHead_ = pendingTail_ = Mark();
}

SampleLogReader::Followed SampleLogReader::follow() {
    std::optional<uint64_t> size;
    if (file_.isAt(path_)) {
        size = file_.size();
        if (!size) {
            return {.failure = SystemReadFailure(errno)};
        }
    }
    // With end_ at 1000 and the last read up to 1040, a size of 990 starts over, 1010 rescans from
    // 1000, and 1040 with all marks intact appends nothing.
    if (!size || *size < end_ || !endMark_.holds(file_)) {
        return {.restarted = true, .failure = open()};
    }
    // What came after the last whole record was cut back, or written anew in its place.
    if (*size < appended_.end() || !pendingHead_.holds(file_) || !pendingTail_.holds(file_)) {
        rescanPending();
    }
    const size_t before = offsets_.size();
    Followed followed;
    followed.failure = readAppended(*size);
    // Set also after a failure, because records from the blocks read before it are in the index.
    followed.appended = offsets_.size() - before;
    return followed;
}

std::optional<LogReadFailure> SampleLogReader::visitRaw(size_t first, size_t count,
                                                        const RawVisitor &visitor) const {
    // With 10 records, first 8 and count 5 leave 2, and a first beyond the end leaves 0. The
    // return on 0 must come before last is computed, which would wrap.
    count = std::min(count, offsets_.size() - std::min(first, offsets_.size()));
    if (count == 0) {
        return std::nullopt;
    }
    // File indices, oldest first; a record runs to where the next begins or the index ends.
    const size_t last = offsets_.size() - 1 - first;
    const auto recordEnd = [this](size_t index) {
        return index + 1 < offsets_.size() ? offsets_[index + 1] : end_;
    };
    std::string block;
    for (size_t index = last + 1 - count; index <= last;) {
        const uint64_t blockStart = offsets_[index];
        size_t blockLast = index;
        // A block takes at least one record, even one larger than BlockBytes, and then more while
        // the sum stays within it.
        while (blockLast < last && recordEnd(blockLast + 1) - blockStart <= BlockBytes) {
            ++blockLast;
        }
        const uint64_t blockSize = recordEnd(blockLast) - blockStart;
        if (std::optional<LogReadFailure> failure = file_.read(blockStart, blockSize, block)) {
            return failure;
        }
        if (block.size() != blockSize) {
            return Changed;
        }
        for (; index <= blockLast; ++index) {
            // The view runs on to the block's end, so ParseRecord has to stop after the first
            // record.
            const std::optional<RecordFields> fields =
                ParseRecord(std::string_view(block).substr(offsets_[index] - blockStart));
            if (!fields) {
                return Changed;
            }
            // Records before a later failure have already been visited by the time it is returned.
            visitor(offsets_.size() - 1 - index, *fields);
        }
    }
    return std::nullopt;
}

std::optional<LogReadFailure> SampleLogReader::visit(size_t first, size_t count,
                                                     const Visitor &visitor) const {
    return visitRaw(first, count, [this, &visitor](size_t position, const RecordFields &fields) {
        visitor(position,
                SampleRecord{decoder_.toUtf8(fields.comment), decoder_.toUtf8(fields.date),
                             decoder_.toUtf8(fields.time), fields.input, fields.output});
    });
}

std::optional<LogReadFailure> SampleLogReader::matching(std::string_view text, size_t first,
                                                        size_t count,
                                                        std::vector<size_t> &positions) const {
    icu::UnicodeString needle = icu::UnicodeString::fromUTF8(text);
    needle.foldCase();
    const size_t found = positions.size();
    const std::optional<LogReadFailure> failure =
        visitRaw(first, count, [&](size_t position, const RecordFields &fields) {
            // ICU finds the empty text nowhere; every comment holds it.
            if (needle.isEmpty() || Folded(decoder_.toUtf16(fields.comment)).indexOf(needle) >= 0) {
                positions.push_back(position);
            }
        });
    // visitRaw goes from oldest to newest, so matches arrive with falling positions. Only those
    // added here are turned round: {40} followed by matches 7 and 3 becomes {40, 3, 7}, also when
    // the visit failed part-way.
    std::reverse(positions.begin() + static_cast<std::ptrdiff_t>(found), positions.end());
    return failure;
}

} // namespace tinctara
