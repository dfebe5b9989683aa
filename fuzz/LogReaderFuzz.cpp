// Whatever bytes a sample log holds, the reader never fails on them and finds the same records
// and skipped lines however it gets there: indexed whole, from the end in small chunks, or
// followed as the first half, a quarter more and then the rest were appended.

#include "FuzzInput.h"
#include "samplelog/RecordScan.h"
#include "samplelog/SampleLogReader.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

using tinctara::fuzz::Require;

namespace {

// One file in memory for the whole run, rewritten for each input: a file on the disk would
// make the run wait for the file system. The reader opens it by its name under /proc.
int LogFile() {
    static const int fd = memfd_create("tinctara-log-reader-fuzz", MFD_CLOEXEC);
    Require(fd >= 0);
    return fd;
}

const std::string &LogPath() {
    static const std::string path = "/proc/self/fd/" + std::to_string(LogFile());
    return path;
}

void WriteAt(off_t offset, std::string_view bytes) {
    Require(pwrite(LogFile(), bytes.data(), bytes.size(), offset) ==
            static_cast<ssize_t>(bytes.size()));
}

void WriteLog(std::string_view bytes) {
    Require(ftruncate(LogFile(), 0) == 0);
    WriteAt(0, bytes);
}

void AppendLog(std::string_view bytes) {
    struct stat status {};
    Require(fstat(LogFile(), &status) == 0);
    WriteAt(status.st_size, bytes);
}

void RequireReads(const tinctara::SampleLogReader &reader, size_t records, size_t skipped) {
    Require(reader.complete());
    Require(reader.size() == records);
    Require(reader.skippedLines() == skipped);
    size_t visited = 0;
    Require(
        !reader.visit(0, reader.size(), [&visited, &reader](size_t position, const auto &record) {
            Require(position == reader.size() - 1 - visited);
            Require(record.input.hex.size() == 6 && record.output.hex.size() == 6);
            ++visited;
        }));
    Require(visited == records);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const tinctara::ScannedRecords whole = tinctara::ScanRecords(bytes);
    const size_t skipped = whole.skippedLines + whole.pendingLines;

    WriteLog(bytes);
    // The first byte picks the chunk size, so that chunks end everywhere.
    const size_t chunk = size == 0 ? 1 : 1 + data[0] % 64;
    tinctara::SampleLogReader chunked(LogPath(), "ISO-8859-1");
    Require(!chunked.open(chunk));
    while (!chunked.complete()) {
        Require(!chunked.indexOlder(chunk));
    }
    RequireReads(chunked, whole.offsets.size(), skipped);

    WriteLog(bytes.substr(0, size / 2));
    tinctara::SampleLogReader followed(LogPath(), "UTF-8");
    Require(!followed.open());
    while (!followed.complete()) {
        Require(!followed.indexOlder());
    }
    // Each append ends anywhere: within a line, a line break or a record.
    for (const auto &[from, to] :
         {std::pair{size / 2, size * 3 / 4}, std::pair{size * 3 / 4, size}}) {
        AppendLog(bytes.substr(from, to - from));
        const tinctara::SampleLogReader::Followed appended = followed.follow();
        Require(!appended.restarted && !appended.failure);
    }
    RequireReads(followed, whole.offsets.size(), skipped);
    return 0;
}
