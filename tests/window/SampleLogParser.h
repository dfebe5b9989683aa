#pragma once

// Reads the bytes of a sample log back into records, checking that it holds whole records
// only: each is CR LF, then a comment line ending in ",date,time", an "InClr," line and an
// "OutClr," line, every line ended by CR LF, with the numbers of each colour agreeing.

#include <QByteArray>

#include <array>
#include <string>
#include <vector>

namespace tinctara::test {

struct LoggedColour {
    std::array<int, 3> components{}; // red, green, blue
    long value1677 = 0;
    QByteArray hex;
};

struct LoggedRecord {
    QByteArray comment;
    QByteArray date;
    QByteArray time;
    LoggedColour in;
    LoggedColour out;
};

struct ParsedLog {
    std::vector<LoggedRecord> records;
    std::string error; // empty when every byte belongs to a whole, consistent record
};

ParsedLog ParseSampleLog(const QByteArray &bytes);

} // namespace tinctara::test
