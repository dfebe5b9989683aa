#pragma once

#include "CodePage.h"
#include "LogReadFailure.h"
#include "ReadOnlyFile.h"
#include "RecordScan.h"
#include "SampleRecord.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctara {

// The log the records are read from, in the working directory: of the two the window writes,
// the one whose records have a grammar to read back.
inline constexpr const char *SamplesLogName = "ColorSMP.CSV";

// Reads a sample log without ever changing it, however large it grows and while others append.
//
// The reader keeps an index of where each whole record begins and nothing else of the file: a
// record costs 8 bytes (its offset) while it is not being read, about 1 GB of log
// (8 000 000 records) some 64 MB of index. Records are read from the file when asked for.
// Indexing goes from the end backwards, a chunk at a time, so the newest records are there
// first and the caller fills in the older ones at its own pace. Positions count from the
// newest record, 0: older records join at the high end, appended ones at 0.
//
// Records are read in the code page they were written in, CR LF or LF alike; lines that make
// no whole record are skipped and counted.
class SampleLogReader {
public:
    // About 500 records of the usual length: a window's first screen, in well under 1 ms.
    static constexpr size_t NewestChunkBytes = 64 * 1024;
    // About 33 000 records, some 10 ms of indexing per chunk.
    static constexpr size_t OlderChunkBytes = 4 * 1024 * 1024;

    // The code page is the one the writer uses: that of the LC_CTYPE locale.
    explicit SampleLogReader(std::string path);
    SampleLogReader(std::string path, std::string codePageName);

    // Opens the file and indexes the records in about its last chunkBytes.
    std::optional<LogReadFailure> open(size_t chunkBytes = NewestChunkBytes);
    // Indexes the records in about the next chunkBytes before those indexed so far.
    std::optional<LogReadFailure> indexOlder(size_t chunkBytes = OlderChunkBytes);
    // Whether every record up to the last read is in the index.
    bool complete() const { return front_ == 0; }
    // Progress of the indexing: the bytes indexed so far of the file's bytes at the last read.
    uint64_t indexedBytes() const { return appended_.end() - front_; }
    uint64_t fileBytes() const { return appended_.end(); }

    // What follow found.
    struct Followed {
        size_t appended = 0;    // new records at positions 0 .. appended - 1
        bool restarted = false; // the file shrank, was replaced or opened only now: every
                                // position is new, the index holds the newest chunk again
        std::optional<LogReadFailure> failure;
    };
    // Reads the bytes appended since the last read, and no others: a record torn then, or a
    // last line still without its line break, goes on from what was read of it. Only when the
    // bytes after the last whole record have changed since are they read again.
    Followed follow();

    size_t size() const { return offsets_.size(); }
    // Where the record at the position begins in the file.
    uint64_t offsetOf(size_t position) const { return offsets_[offsets_.size() - 1 - position]; }
    // Lines that make no whole record, in the part of the file indexed so far; the lines of a
    // record still torn at the end of the file count until it is whole.
    size_t skippedLines() const {
        return skippedLines_ + appended_.skippedLines() + appended_.pendingLines();
    }

    using Visitor = std::function<void(size_t position, const SampleRecord &record)>;
    // The records at positions first .. first + count - 1, oldest first, read in blocks.
    std::optional<LogReadFailure> visit(size_t first, size_t count, const Visitor &visitor) const;
    // The positions among those whose comment holds the text, newest first; the comparison
    // folds case as Unicode does, so "grün" finds "GRÜN".
    std::optional<LogReadFailure> matching(std::string_view text, size_t first, size_t count,
                                           std::vector<size_t> &positions) const;

private:
    using RawVisitor = std::function<void(size_t position, const RecordFields &record)>;
    std::optional<LogReadFailure> visitRaw(size_t first, size_t count,
                                           const RawVisitor &visitor) const;
    // Where the chunk of about chunkBytes before `before` begins: the start of the file, or
    // just after an empty line. Reads it into bytes.
    std::optional<LogReadFailure> chunkBefore(uint64_t before, size_t chunkBytes, uint64_t &start,
                                              std::string &bytes) const;
    // Indexes the records in the bytes from the end of the last read to the file's end; a
    // torn record stays for the next time.
    std::optional<LogReadFailure> readAppended(uint64_t fileSize);
    // Indexes the bytes that follow the last read, which begin at bytesFrom.
    void takeAppended(const std::string &bytes, uint64_t bytesFrom);
    // The bytes from..from+count of the file: from those just read when they hold them.
    std::string bytesAt(uint64_t from, uint64_t count, const std::string &bytes,
                        uint64_t bytesFrom) const;
    // Reads the bytes after the last whole record again from their start.
    void rescanPending();
    void forget();

    // Some bytes of the file as they were read, to tell a file rewritten from one appended to.
    struct Mark {
        uint64_t from = 0;
        std::string bytes;
        bool holds(const ReadOnlyFile &file) const;
    };

    std::string path_;
    CodePageDecoder decoder_;
    ReadOnlyFile file_;
    std::deque<uint64_t> offsets_; // oldest first
    uint64_t front_ = 0;           // the index covers the records from here ...
    uint64_t end_ = 0;             // ... to here, where the next whole record may begin
    // Reads on from end_: its end is the file's size at the last read.
    RecordScanner appended_;
    Mark endMark_; // the last record before end_
    // The first and the last bytes from end_ to the end of the last read: a record torn there
    // and written anew leaves the file no shorter, and a long line is not read again whole.
    Mark pendingHead_;
    Mark pendingTail_;
    size_t skippedLines_ = 0; // before front_, and by scans of the bytes after end_ given up
};

} // namespace tinctara
