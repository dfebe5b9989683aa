#include "samplelog/AppendInOneWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tinctara {

namespace {

// strerror would follow LC_MESSAGES; the message must read the same everywhere.
std::string SystemReason(int error) {
    const char *description = strerrordesc_np(error);
    return description != nullptr ? description : "Unknown error " + std::to_string(error);
}

// One write: a loop that sent the rest in a second write could interleave with another writer.
std::string WriteOnce(int fd, std::string_view bytes) {
    ssize_t written;
    do {
        written = write(fd, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR); // nothing was written, so trying again is safe
    if (written < 0) {
        return SystemReason(errno);
    }
    if (static_cast<size_t>(written) != bytes.size()) {
        return "only " + std::to_string(written) + " of " + std::to_string(bytes.size()) +
               " bytes written";
    }
    return {};
}

} // namespace

std::string AppendInOneWrite(const std::string &path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return SystemReason(errno);
    }
    const std::string writeFailure = WriteOnce(fd, bytes);
    // close is not retried on EINTR: on Linux the descriptor is gone either way.
    const bool closed = close(fd) == 0;
    const int closeError = errno;
    if (!writeFailure.empty()) {
        return writeFailure;
    }
    return closed ? std::string() : SystemReason(closeError);
}

std::string AppendFailureMessage(std::string_view filename, std::string_view reason) {
    std::string message = "サンプルログに書き込めません cannot write sample log: ";
    message += filename;
    message += ": ";
    message += reason;
    return message;
}

} // namespace tinctara
