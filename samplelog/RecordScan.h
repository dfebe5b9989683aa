#pragma once

// Finding whole records in the bytes of a sample log, before any decoding: a record is a
// comment line that holds at least two commas, then an "InClr" line, then an "OutClr" line,
// each ended by LF or CR LF. Every byte the grammar looks at is ASCII, and no code page a
// locale can have puts an ASCII comma or line feed inside a character, so the bytes are split
// as they are.

#include "samplelog/SampleRecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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
