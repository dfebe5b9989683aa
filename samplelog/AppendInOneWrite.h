#pragma once

#include <string>
#include <string_view>

namespace tinctara {

// Appends the bytes at the end of the file, creating it (0666 less the umask) when it is
// missing, with one write, and closes it. O_APPEND makes the write land after the last byte
// even while another process appends too, so records never interleave. Returns the empty
// string on success, otherwise why it failed, in English whatever the locale.
std::string AppendInOneWrite(const std::string &path, std::string_view bytes);

// The one line the window shows when a sample log cannot be written, Japanese first.
std::string AppendFailureMessage(std::string_view filename, std::string_view reason);

} // namespace tinctara
