/*
 * Replaces a file's contents by writing a new file in the same folder and renaming it over the old
 * one. The bytes are written, flushed with fsync and closed before the rename, so path keeps
 * naming the old contents until the new ones are complete. The first step that fails is reported
 * with its errno, and a temporary file already made is then removed.
 */
#include "samplelog/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

namespace tinctara {

namespace {

using Step = ReplaceFailure::Step;

// A hidden name beside the file that no one else uses: ".palette.gpl.1a2b3c4d".
int CreateTemporary(const std::filesystem::path &target, std::string &name) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
        std::string hidden = target.filename().string();
        hidden.insert(0, 1, '.');
        hidden += suffix;
        name = (target.parent_path() / hidden).string();
        // O_EXCL makes open fail on a name that exists rather than write into it. Only that
        // failure, EEXIST, is worth another random name.
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write that returns zero sets no errno, so EIO is reported for it.
            errno = written == 0 ? EIO : errno;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

std::optional<ReplaceFailure> ReplaceFile(const std::string &path, std::string_view bytes) {
    std::string temporary;
    const int fd = CreateTemporary(std::filesystem::path(path), temporary);
    if (fd < 0) {
        return ReplaceFailure{Step::Create, errno};
    }
    const bool written = WriteAll(fd, bytes) && fsync(fd) == 0;
    // close may overwrite errno, so the error of the write or fsync is saved first.
    const int writeError = errno;
    const bool closed = close(fd) == 0;
    const int closeError = errno;
    std::optional<ReplaceFailure> failure;
    if (!written || !closed) {
        failure = ReplaceFailure{Step::Write, !written ? writeError : closeError};
    } else if (rename(temporary.c_str(), path.c_str()) != 0) {
        failure = ReplaceFailure{Step::Rename, errno};
    }
    if (failure) {
        unlink(temporary.c_str());
    }
    return failure;
}

} // namespace tinctara
