#pragma once

#include "SampleLogFailure.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tinctara {

// The system's write, or a test's stand-in for it.
using WriteCall = std::function<ssize_t(int fd, const void *bytes, size_t count)>;

// Appends the bytes at the end of the file, creating it (0666 less the umask) when it is
// missing, with one write, and closes it. O_APPEND makes the write land after the last byte
// even while another process appends too, so records never interleave. Nothing waits for
// another process: a FIFO with no reader, or one that takes no more now, fails at once. A write
// that comes up short is cut away again, so the file keeps only whole records. Returns nothing
// on success, otherwise why it failed.
std::optional<LogFailureReason> AppendInOneWrite(const std::string &path, std::string_view bytes);
std::optional<LogFailureReason> AppendInOneWrite(const std::string &path, std::string_view bytes,
                                                 const WriteCall &writeCall);

} // namespace tinctara
