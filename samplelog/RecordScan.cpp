#include "RecordScan.h"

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

// "OutClr,255,255,255,16777215,DecHexFFFFFF" and its CR: no colour line is longer.
constexpr size_t MaxColourLineBytes = 42;

// A line's text without its CR, before its LF.
std::string_view LineText(std::string_view line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

} // namespace

// A line that comes first in the record being read can only be its comment line, and one that
// comes second its comment or input line: a line moves nearer the first only when one before
// it is found part of no record. A colour line holds commas enough for a comment line.
RecordScanner::LineKind RecordScanner::KindOf(std::string_view text) const {
    if (text.empty()) {
        return {}; // the empty line before each record
    }
    LineKind line{.holdsText = HoldsText(text),
                  .input = lineCount_ >= 1 && ParseColourLine(text, "InClr").has_value(),
                  .output = lineCount_ == 2 && ParseColourLine(text, "OutClr").has_value()};
    line.comment = line.input || line.output || IsCommentLine(text);
    return line;
}

RecordScanner::RecordScanner(uint64_t start) : lineStart_(start) {
    head_.reserve(MaxColourLineBytes);
}

size_t RecordScanner::pendingLines() const {
    size_t pending = 0;
    for (size_t line = 0; line < lineCount_; ++line) {
        pending += lines_[line].holdsText;
    }
    // The line still without its line break, as it is: a lone CR holds nothing.
    return pending + (lineLength_ > 1 || (lineLength_ == 1 && first_ != '\r'));
}

void RecordScanner::take(std::string_view bytes, std::vector<uint64_t> &offsets) {
    while (!bytes.empty()) {
        const size_t lineBreak = bytes.find('\n');
        if (lineBreak == std::string_view::npos) {
            extendLine(bytes);
            return;
        }
        if (lineLength_ == 0) {
            // The usual case, a line whole in the bytes: it is looked at where it lies.
            endLine(KindOf(LineText(bytes.substr(0, lineBreak))), lineBreak, offsets);
        } else {
            extendLine(bytes.substr(0, lineBreak));
            const uint64_t length = lineLength_ - (last_ == '\r');
            endLine(lineLength_ <= MaxColourLineBytes
                        ? KindOf(std::string_view(head_).substr(0, length))
                        : LineKind{.holdsText = true, .comment = commas_ >= 2},
                    lineLength_, offsets);
        }
        bytes.remove_prefix(lineBreak + 1);
    }
}

void RecordScanner::extendLine(std::string_view part) {
    if (part.empty()) {
        return;
    }
    first_ = lineLength_ == 0 ? part.front() : first_;
    last_ = part.back();
    for (size_t comma = part.find(','); comma != std::string_view::npos && commas_ < 2;
         comma = part.find(',', comma + 1)) {
        ++commas_;
    }
    if (lineLength_ < MaxColourLineBytes) {
        head_.append(part.substr(0, MaxColourLineBytes - lineLength_));
    }
    lineLength_ += part.size();
}

void RecordScanner::endLine(LineKind line, uint64_t length, std::vector<uint64_t> &offsets) {
    line.offset = lineStart_;
    lines_[lineCount_++] = line;
    lineStart_ += length + 1;
    lineLength_ = 0;
    commas_ = 0;
    head_.clear();
    // A comment line, an input line, an output line make a record; where one of them is
    // missing, the first line is part of none and the reading goes on at the second.
    while (lineCount_ > 0) {
        if (!lines_[0].comment || (lineCount_ > 1 && !lines_[1].input) ||
            (lineCount_ > 2 && !lines_[2].output)) {
            skippedLines_ += lines_[0].holdsText;
            std::copy(lines_.begin() + 1, lines_.begin() + lineCount_, lines_.begin());
            --lineCount_;
            continue;
        }
        if (lineCount_ == 3) {
            offsets.push_back(lines_[0].offset);
            lineCount_ = 0;
        }
        break;
    }
}

ScannedRecords ScanRecords(std::string_view bytes) {
    RecordScanner scanner;
    ScannedRecords scanned;
    scanner.take(bytes, scanned.offsets);
    scanned.skippedLines = scanner.skippedLines();
    scanned.pendingFrom = scanner.pendingFrom();
    scanned.pendingLines = scanner.pendingLines();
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
