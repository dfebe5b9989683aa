#include "ReadOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace tinctara {

namespace {

std::optional<LogReadFailure> KindFailure(mode_t mode) {
    using Cause = LogReadFailure::Cause;
    if (S_ISREG(mode)) {
        return std::nullopt;
    }
    if (S_ISDIR(mode)) {
        return LogReadFailure{.cause = Cause::Directory};
    }
    if (S_ISFIFO(mode)) {
        return LogReadFailure{.cause = Cause::Fifo};
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return LogReadFailure{.cause = Cause::Device};
    }
    return LogReadFailure{.cause = Cause::OtherKind};
}

} // namespace

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(other.device_), inode_(other.inode_) {}

ReadOnlyFile &ReadOnlyFile::operator=(ReadOnlyFile &&other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        device_ = other.device_;
        inode_ = other.inode_;
    }
    return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
    close();
}

std::optional<LogReadFailure> ReadOnlyFile::open(const std::string &path) {
    close();
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer. O_NOCTTY: a terminal
    // named as the log must not become the program's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return SystemReadFailure(errno);
    }
    struct stat status {};
    std::optional<LogReadFailure> failure;
    if (fstat(fd, &status) != 0) {
        failure = SystemReadFailure(errno);
    } else {
        failure = KindFailure(status.st_mode);
    }
    if (failure) {
        ::close(fd);
        return failure;
    }
    // A regular file is read as it always is: waiting for the disk is no waiting for another
    // process, and a file system that honoured O_NONBLOCK could fail such a read.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    device_ = status.st_dev;
    inode_ = status.st_ino;
    return std::nullopt;
}

void ReadOnlyFile::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

std::optional<uint64_t> ReadOnlyFile::size() const {
    struct stat status {};
    if (fd_ < 0 || fstat(fd_, &status) != 0) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(status.st_size);
}

bool ReadOnlyFile::isAt(const std::string &path) const {
    struct stat status {};
    return fd_ >= 0 && stat(path.c_str(), &status) == 0 && status.st_dev == device_ &&
           status.st_ino == inode_;
}

std::optional<LogReadFailure> ReadOnlyFile::read(uint64_t offset, size_t count,
                                                 std::string &bytes) const {
    bytes.resize(count);
    size_t got = 0;
    while (got < count) {
        const ssize_t part =
            pread(fd_, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        if (part < 0 && errno == EINTR) {
            continue;
        }
        if (part < 0) {
            bytes.clear();
            return SystemReadFailure(errno);
        }
        if (part == 0) {
            break;
        }
        got += static_cast<size_t>(part);
    }
    bytes.resize(got);
    return std::nullopt;
}

} // namespace tinctara
