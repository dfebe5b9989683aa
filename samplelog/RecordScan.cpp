/*
 * Splits raw log bytes into three-line records. ScanRecords walks the bytes and notes where
 * records start, and ParseRecord reads the fields of one from its first byte; both rely on the
 * same line and colour checks, so they agree on what a record is. A line that begins no record is
 * passed over alone, and the line after it gets its own try. Lines that the end of the bytes cuts
 * short are left pending rather than judged.
 */
#include "samplelog/RecordScan.h"

#include "model/NumberText.h"

#include <string>

namespace tinctara {

namespace {

struct Line {
    std::string_view text; // without its LF or CR LF
    size_t next = 0;       // where the line after it begins
    bool complete = false; // ended by a line break
};

Line LineAt(std::string_view bytes, size_t at) {
    const size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) {
        return {bytes.substr(at), bytes.size(), false};
    }
    std::string_view text = bytes.substr(at, end - at);
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
    }
    return {text, end + 1, true};
}

// Reads up to maxDigits decimal digits at the front of text, at least one, and moves past them.
std::optional<int32_t> TakeNumber(std::string_view &text, size_t maxDigits, int32_t maximum) {
    size_t digits = 0;
    int32_t number = 0;
    // The digit limit also guards against overflow: the longest number asked for has 8 digits,
    // which int32_t holds. With a limit of 3, "2555" leaves "5" behind, and the caller's test for
    // a comma then fails.
    while (digits < text.size() && digits < maxDigits && text[digits] >= '0' &&
           text[digits] <= '9') {
        number = number * 10 + (text[digits] - '0');
        ++digits;
    }
    if (digits == 0 || number > maximum) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    return number;
}

bool TakeText(std::string_view &text, std::string_view expected) {
    if (!text.starts_with(expected)) {
        return false;
    }
    text.remove_prefix(expected.size());
    return true;
}

// "InClr,255,128,0,33023,DecHexFF8000", exactly: components 0..255, a value 0..16777215.
std::optional<LoggedColour> ParseColourLine(std::string_view line, std::string_view tag) {
    if (!TakeText(line, tag)) {
        return std::nullopt;
    }
    int32_t numbers[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int32_t> number =
            TakeText(line, ",") ? (i < 3 ? TakeNumber(line, 3, 255) : TakeNumber(line, 8, 16777215))
                                : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    // Exactly six characters must remain, so anything after the hex digits refuses the line. The
    // hex text is not compared with the numbers before it.
    if (!TakeText(line, ",DecHex") || line.size() != 6) {
        return std::nullopt;
    }
    for (const char c : line) {
        if (HexDigitValue(static_cast<unsigned char>(c)) < 0) {
            return std::nullopt;
        }
    }
    return LoggedColour{std::string(line), numbers[0], numbers[1], numbers[2], numbers[3]};
}

bool IsCommentLine(std::string_view line) {
    const size_t last = line.rfind(',');
    // Without last > 0, last - 1 would wrap to npos and find the same comma again, so "," would
    // pass as holding two.
    return last != std::string_view::npos && last > 0 &&
           line.rfind(',', last - 1) != std::string_view::npos;
}

bool HoldsText(std::string_view line) {
    return !line.empty() && line != "\r";
}

// What the lines from `at` give: a whole record, no record, or not yet known for want of bytes.
enum class Reading { Record, NoRecord, Pending };

Reading ReadingAt(std::string_view bytes, size_t at, size_t &next) {
    const Line comment = LineAt(bytes, at);
    if (!comment.complete) {
        return Reading::Pending;
    }
    // From here a NoRecord answer moves on by this one line, because the line after it may be the
    // true comment line of a record.
    next = comment.next;
    if (!IsCommentLine(comment.text)) {
        return Reading::NoRecord;
    }
    const Line input = LineAt(bytes, comment.next);
    if (!input.complete) {
        return Reading::Pending;
    }
    if (!ParseColourLine(input.text, "InClr")) {
        return Reading::NoRecord;
    }
    const Line output = LineAt(bytes, input.next);
    if (!output.complete) {
        return Reading::Pending;
    }
    if (!ParseColourLine(output.text, "OutClr")) {
        return Reading::NoRecord;
    }
    next = output.next;
    return Reading::Record;
}

} // namespace

ScannedRecords ScanRecords(std::string_view bytes) {
    ScannedRecords scanned;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t next = at;
        const Reading reading = ReadingAt(bytes, at, next);
        if (reading == Reading::Pending) {
            break;
        }
        if (reading == Reading::Record) {
            scanned.offsets.push_back(at);
        } else if (HoldsText(LineAt(bytes, at).text)) {
            ++scanned.skippedLines;
        }
        // On both paths next lies past a line feed, so at grows each time and the loop ends.
        at = next;
    }
    // After a break this is the start of the torn record's comment line, not of the torn line. A
    // comment line, an input line and half an output line thus count as 3 pending lines.
    scanned.pendingFrom = at;
    for (size_t line = at; line < bytes.size(); line = LineAt(bytes, line).next) {
        scanned.pendingLines += HoldsText(LineAt(bytes, line).text);
    }
    return scanned;
}

std::optional<RecordFields> ParseRecord(std::string_view bytes) {
    const Line comment = LineAt(bytes, 0);
    const Line input = LineAt(bytes, comment.next);
    const Line output = LineAt(bytes, input.next);
    if (!comment.complete || !input.complete || !output.complete || !IsCommentLine(comment.text)) {
        return std::nullopt;
    }
    std::optional<LoggedColour> in = ParseColourLine(input.text, "InClr");
    std::optional<LoggedColour> out = ParseColourLine(output.text, "OutClr");
    if (!in || !out) {
        return std::nullopt;
    }
    // Splitting from the right leaves commas in the comment: "a,b,D,T" gives "a,b", "D" and "T".
    // IsCommentLine has made sure that both commas exist and timeComma is above 0. The three texts
    // are views into bytes and must not outlive them.
    const size_t timeComma = comment.text.rfind(',');
    const size_t dateComma = comment.text.rfind(',', timeComma - 1);
    return RecordFields{comment.text.substr(0, dateComma),
                        comment.text.substr(dateComma + 1, timeComma - dateComma - 1),
                        comment.text.substr(timeComma + 1), std::move(*in), std::move(*out)};
}

size_t FirstResumePoint(std::string_view bytes) {
    for (size_t at = bytes.find('\n'); at != std::string_view::npos;
         at = bytes.find('\n', at + 1)) {
        // With LFs at 1 and 2 the answer is 3, which may equal the size. An empty line at the very
        // front is not seen, as the search needs the LF before it.
        const size_t next = at + 1;
        if (next < bytes.size() && bytes[next] == '\n') {
            return next + 1;
        }
        if (next + 1 < bytes.size() && bytes[next] == '\r' && bytes[next + 1] == '\n') {
            return next + 2;
        }
    }
    return std::string_view::npos;
}

} // namespace tinctara
