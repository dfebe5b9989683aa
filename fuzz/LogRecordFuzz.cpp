// Whatever the comment holds, a log record keeps its shape: CR LF, then three lines each ended
// by CR LF, and no other CR or LF, also once encoded for the log file.

#include "FuzzInput.h"
#include "model/ColorState.h"
#include "samplelog/CodePage.h"
#include "samplelog/SampleLogRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using tinctara::fuzz::Require;

namespace {

void RequireRecordShape(std::string_view record) {
    Require(record.size() >= 2 && record.substr(0, 2) == "\r\n");
    Require(record.substr(record.size() - 2) == "\r\n");
    int lineBreaks = 0;
    for (size_t i = 0; i < record.size(); ++i) {
        if (record[i] == '\r') {
            Require(i + 1 < record.size() && record[i + 1] == '\n');
            ++lineBreaks;
            ++i;
        } else {
            Require(record[i] != '\n');
        }
    }
    Require(lineBreaks == 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    tinctara::ColorState state;
    tinctara::SetStartupColours(state);
    const std::string_view comment(reinterpret_cast<const char *>(data), size);

    const std::string record = tinctara::ComposeRecord(state, comment, "2024/03/05", "14:07:09");
    RequireRecordShape(record);
    for (const char *codePage : {"UTF-8", "ISO-8859-1"}) {
        RequireRecordShape(tinctara::EncodeToCodePage(record, codePage));
    }
    return 0;
}
