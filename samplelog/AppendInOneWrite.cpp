#include "AppendInOneWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tinctara {

namespace {

LogFailureReason SystemFailure(int error) {
    if (error == EAGAIN) {
        // The descriptor does not wait, since waiting would freeze the window.
        return {.cause = LogFailureReason::Cause::WouldWait};
    }
    return {.cause = LogFailureReason::Cause::SystemError, .error = error};
}

// ENXIO alone ("No such device or address") would puzzle whoever named a FIFO as the log.
LogFailureReason OpenFailure(const std::string &path, int error) {
    struct stat status {};
    if (error == ENXIO && stat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode)) {
        return {.cause = LogFailureReason::Cause::NoFifoReader};
    }
    return SystemFailure(error);
}

bool IsRegularFile(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// A regular file is written as it always was: a write there never waits for another process,
// and a file system that honoured O_NONBLOCK could fail one that only waits for the disk.
void WaitForRegularFiles(int fd) {
    if (IsRegularFile(fd)) {
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
}

// Cuts the file back to where this record began, so that the next record does not follow a
// torn one; not when someone has appended since, whose bytes would go too. The file offset of
// an O_APPEND descriptor stands at the end of what this write put in.
void CutBack(int fd, size_t written) {
    struct stat status {};
    const off_t end = lseek(fd, 0, SEEK_CUR);
    if (end < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != end) {
        return;
    }
    // Should the cut fail too, the short write's message still tells the user what matters.
    [[maybe_unused]] const int cut = ftruncate(fd, end - static_cast<off_t>(written));
}

// One write: a loop that sent the rest in a second write could interleave with another writer.
std::optional<LogFailureReason> WriteOnce(int fd, std::string_view bytes,
                                          const WriteCall &writeCall) {
    ssize_t written;
    do {
        written = writeCall(fd, bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR); // nothing was written, so trying again is safe
    if (written < 0) {
        return SystemFailure(errno);
    }
    if (static_cast<size_t>(written) != bytes.size()) {
        CutBack(fd, static_cast<size_t>(written));
        return LogFailureReason{.cause = LogFailureReason::Cause::ShortWrite,
                                .written = static_cast<size_t>(written),
                                .size = bytes.size()};
    }
    return std::nullopt;
}

} // namespace

std::optional<LogFailureReason> AppendInOneWrite(const std::string &path, std::string_view bytes) {
    return AppendInOneWrite(path, bytes, write);
}

std::optional<LogFailureReason> AppendInOneWrite(const std::string &path, std::string_view bytes,
                                                 const WriteCall &writeCall) {
    // O_NONBLOCK: opening a FIFO that no process reads would wait for a reader forever.
    // O_NOCTTY: a terminal named as the log must not become the program's controlling terminal.
    const int fd =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        return OpenFailure(path, errno);
    }
    WaitForRegularFiles(fd);
    const std::optional<LogFailureReason> writeFailure = WriteOnce(fd, bytes, writeCall);
    // close is not retried on EINTR: on Linux the descriptor is gone either way.
    const bool closed = close(fd) == 0;
    const int closeError = errno;
    if (writeFailure) {
        return writeFailure;
    }
    if (!closed) {
        return SystemFailure(closeError);
    }
    return std::nullopt;
}

} // namespace tinctara
