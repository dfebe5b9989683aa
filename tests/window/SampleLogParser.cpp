/*
 * Walks once through the bytes of a log, cutting each record into three lines and passing them to
 * the line parsers. These fill in the record and return an error text, empty on success. The first
 * error stops the walk and is kept with the record's number and byte offset, beside the records
 * read before it.
 */
#include "SampleLogParser.h"

#include <QRegularExpression>
#include <QString>

namespace tinctara::test {
namespace {

const QByteArray LineBreak = "\r\n";

// One colour line; empty error text when it is well formed and its notations agree.
std::string ParseColourLine(const QByteArray &line, const char *tag, LoggedColour &colour) {
    // Plain decimals: no sign, no leading zeros.
    static const QRegularExpression form(
        "^(InClr|OutClr),(0|[1-9][0-9]*),(0|[1-9][0-9]*),(0|[1-9][0-9]*),(0|[1-9][0-9]*),"
        "DecHex([0-9A-F]{6})$");
    // Latin-1 turns each byte into one character, so odd bytes simply fail to match. The caller
    // has already refused a stray LF, which $ would tolerate at the end.
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(line));
    // The pattern accepts either tag; this check makes sure it is the one due at this place in the
    // record.
    if (!match.hasMatch() || match.captured(1) != QLatin1String(tag)) {
        return std::string("not a ") + tag + " line: " + line.left(200).toStdString();
    }
    for (int i = 0; i < 3; ++i) {
        const QString digits = match.captured(2 + i);
        // More than three digits become 999, which fails the range check without risking an
        // overflow in toInt: "1000" is refused as 999.
        colour.components[static_cast<size_t>(i)] = digits.size() > 3 ? 999 : digits.toInt();
        if (colour.components[static_cast<size_t>(i)] > 255) {
            return "component out of range: " + line.toStdString();
        }
    }
    const auto [red, green, blue] = colour.components;
    // Nine digits fit even a 32-bit long. Longer numbers become -1, which no sum of components can
    // equal.
    colour.value1677 = match.captured(5).size() > 9 ? -1 : match.captured(5).toLong();
    // Red is the lowest byte here, while the hex text puts it first: 255, 128, 0 gives 255 + 32768
    // + 0 = 33023, but FF8000.
    if (colour.value1677 != red + 256L * green + 65536L * blue) {
        return "24-bit value does not match the components: " + line.toStdString();
    }
    colour.hex = match.captured(6).toLatin1();
    if (colour.hex != QString::asprintf("%02X%02X%02X", red, green, blue).toLatin1()) {
        return "hex text does not match the components: " + line.toStdString();
    }
    return {};
}

// Splits from the right, because the comment may hold commas itself: "sunset,
// orange,2024/03/05,14:07:09" gives the comment "sunset, orange". An empty comment is accepted.
std::string ParseCommentLine(const QByteArray &line, LoggedRecord &record) {
    const qsizetype timeComma = line.lastIndexOf(',');
    // With the only comma at index 0, a search from -1 would start again at the end and find that
    // same comma.
    const qsizetype dateComma = timeComma > 0 ? line.lastIndexOf(',', timeComma - 1) : -1;
    if (dateComma < 0) {
        return "comment line does not end in \",date,time\": " + line.left(200).toStdString();
    }
    record.comment = line.left(dateComma);
    record.date = line.mid(dateComma + 1, timeComma - dateComma - 1);
    record.time = line.mid(timeComma + 1);
    static const QRegularExpression digit("[0-9]");
    // Asks just for a digit in each part, leaving the date and time forms open.
    if (!QString::fromUtf8(record.date).contains(digit) ||
        !QString::fromUtf8(record.time).contains(digit)) {
        return "no date or time at the end of the comment line: " + line.right(200).toStdString();
    }
    return {};
}

} // namespace

ParsedLog ParseSampleLog(const QByteArray &bytes) {
    ParsedLog log;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const std::string where = "record " + std::to_string(log.records.size() + 1) + " at byte " +
                                  std::to_string(pos) + ": ";
        // Near the end mid() returns fewer bytes, so a single trailing byte fails here too.
        if (bytes.mid(pos, 2) != LineBreak) {
            log.error = where + "does not begin with CR LF";
            return log;
        }
        pos += 2;
        std::array<QByteArray, 3> lines;
        for (QByteArray &line : lines) {
            const qsizetype end = bytes.indexOf(LineBreak, pos);
            if (end < 0) {
                log.error = where + "ends before its three lines are complete";
                return log;
            }
            line = bytes.mid(pos, end - pos);
            pos = end + 2;
            // The line was cut at the first CR LF, so a CR or LF left in it stands alone, as in
            // "a\r\r\n".
            if (line.contains('\r') || line.contains('\n')) {
                log.error = where + "a line holds a lone CR or LF";
                return log;
            }
        }
        LoggedRecord record;
        // All three parsers run, in this order, before the loop looks at the results; the first
        // error in line order is the one reported.
        for (const std::string &error :
             {ParseCommentLine(lines[0], record), ParseColourLine(lines[1], "InClr", record.in),
              ParseColourLine(lines[2], "OutClr", record.out)}) {
            if (!error.empty()) {
                log.error = where + error;
                return log;
            }
        }
        log.records.push_back(std::move(record));
    }
    return log;
}

} // namespace tinctara::test
