#pragma once

#include "LogReadFailure.h"

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tinctara {

// A file opened for reading only, so that another process may go on writing, renaming or
// removing it: nothing is locked, written, created or truncated.
class ReadOnlyFile {
public:
    ReadOnlyFile() = default;
    ReadOnlyFile(ReadOnlyFile &&other) noexcept;
    ReadOnlyFile &operator=(ReadOnlyFile &&other) noexcept;
    ~ReadOnlyFile();

    // Opens a regular file. Anything else (a FIFO, a device, a folder) is refused before a
    // byte is read, and opening never waits: not for a FIFO's writer, nor for a terminal.
    std::optional<LogReadFailure> open(const std::string &path);
    void close();

    // The file's size now; nothing when the system cannot say.
    std::optional<uint64_t> size() const;
    // Whether path still names this file, and not one put in its place or nothing.
    bool isAt(const std::string &path) const;
    // Up to count bytes from offset into bytes, fewer only at the end of the file.
    std::optional<LogReadFailure> read(uint64_t offset, size_t count, std::string &bytes) const;

private:
    int fd_ = -1;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

} // namespace tinctara
