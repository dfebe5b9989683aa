#pragma once

#include "samplelog/SampleLogReader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tinctara {

inline void PrintTo(const LogReadFailure &failure, std::ostream *os) {
    *os << "cause " << static_cast<int>(failure.cause) << ", errno " << failure.error;
}

// One side as "FF8000 255,128,0 33023", with "!" behind it when its halves disagree.
inline std::string SideText(const LoggedColour &colour) {
    return colour.hex + ' ' + std::to_string(colour.red) + ',' + std::to_string(colour.green) +
           ',' + std::to_string(colour.blue) + ' ' + std::to_string(colour.value) +
           (colour.agrees() ? "" : "!");
}

// A record as "comment|date|time|input|output".
inline std::string RowText(const SampleRecord &record) {
    return record.comment + '|' + record.date + '|' + record.time + '|' + SideText(record.input) +
           '|' + SideText(record.output);
}

// Every record the reader has indexed, oldest first.
inline std::vector<std::string> Rows(const SampleLogReader &reader) {
    std::vector<std::string> rows;
    const std::optional<LogReadFailure> failure =
        reader.visit(0, reader.size(), [&rows](size_t, const SampleRecord &record) {
            rows.push_back(RowText(record));
        });
    EXPECT_EQ(failure, std::nullopt);
    return rows;
}

// The record at the worked example's instant, white on both sides, as RowText gives it.
inline const std::string WhiteRow = "Comment to Log-Write|2024/03/05|14:07:09|FFFFFF "
                                    "255,255,255 16777215|FFFFFF 255,255,255 16777215";

} // namespace tinctara
