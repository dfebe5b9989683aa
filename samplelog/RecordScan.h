#pragma once

// Finding whole records in the bytes of a sample log, before any decoding: a record is a
// comment line that holds at least two commas, then an "InClr" line, then an "OutClr" line,
// each ended by LF or CR LF. Every byte the grammar looks at is ASCII, and no code page a
// locale can have puts an ASCII comma or line feed inside a character, so the bytes are split
// as they are.

#include "SampleRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinctara {

// The comment line's three fields and both colours, the texts still in the log's code page.
struct RecordFields {
    std::string_view comment;
    std::string_view date;
    std::string_view time;
    LoggedColour input;
    LoggedColour output;
};

// The records of a stretch of the log that begins at the start of a line.
struct ScannedRecords {
    std::vector<uint64_t> offsets; // where each whole record's comment line begins
    size_t skippedLines = 0;       // lines before pendingFrom that are part of no record
    // Where the lines begin that may still become a record once more bytes follow (a record
    // torn by the end of the bytes, or a line without its line break); the size when none.
    size_t pendingFrom = 0;
    size_t pendingLines = 0; // lines from there on that hold more than a CR
};

// Reads a stretch of the log that begins at the start of a line as it arrives, a part at a
// time: each byte is looked at once however many parts a line comes in, and of a line only what
// the grammar asks is kept (its commas counted to two, its first bytes), so that a line without
// its line break costs nothing more as it grows, however long.
class RecordScanner {
public:
    // The stretch begins at this offset of the file; the offsets given are the file's.
    explicit RecordScanner(uint64_t start = 0);

    // Reads the bytes that follow those read so far, and appends to offsets where each record
    // they make whole begins.
    void take(std::string_view bytes, std::vector<uint64_t> &offsets);

    // Where the bytes read so far end.
    uint64_t end() const { return lineStart_ + lineLength_; }
    // Where the lines begin that may still become a record once more bytes follow; end() when
    // none do.
    uint64_t pendingFrom() const { return lineCount_ == 0 ? lineStart_ : lines_[0].offset; }
    // The lines from there on that hold more than a CR.
    size_t pendingLines() const;
    // The lines before pendingFrom() that are part of no record.
    size_t skippedLines() const { return skippedLines_; }

private:
    // What the grammar asks of a whole line.
    struct LineKind {
        uint64_t offset = 0;
        bool holdsText = false;
        bool comment = false; // two commas at least
        bool input = false;   // a whole "InClr" line
        bool output = false;  // a whole "OutClr" line
    };
    LineKind KindOf(std::string_view text) const;
    // Takes more bytes of the line being read, its line break not among them.
    void extendLine(std::string_view part);
    // The line being read ends after length bytes, its line break not counted.
    void endLine(LineKind line, uint64_t length, std::vector<uint64_t> &offsets);

    std::array<LineKind, 3> lines_; // the whole lines of the record being read ...
    size_t lineCount_ = 0;          // ... so many of them
    size_t skippedLines_ = 0;
    // The line being read: where it begins, its bytes so far, and what they tell.
    uint64_t lineStart_ = 0;
    uint64_t lineLength_ = 0;
    int commas_ = 0;   // counted up to two
    std::string head_; // its first bytes, enough for any colour line
    char first_ = 0;
    char last_ = 0;
};

// Reads the bytes as the start of the log would be read: line by line, the earliest record
// first. Empty lines separate records and are never counted.
ScannedRecords ScanRecords(std::string_view bytes);

// The record whose comment line begins the bytes, if a whole one does.
std::optional<RecordFields> ParseRecord(std::string_view bytes);

// Where the first line after an empty line begins; npos when no line is empty. No record
// holds an empty line, so a scan from such a point reads the records a scan from the start
// of the log reads there.
size_t FirstResumePoint(std::string_view bytes);

} // namespace tinctara
