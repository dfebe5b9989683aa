#include "ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace tinctara {

namespace {

namespace fs = std::filesystem;
using Step = ReplaceFailure::Step;

// The links the kernel itself follows before it gives up with ELOOP.
constexpr int MaxLinks = 40;

// The file a write to path reaches: each symbolic link at the end of the path followed, a
// relative one from its own folder. Empty, with errno set, when the links go round.
std::string LinkTarget(std::string path) {
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return path;
        }
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length < 0 || static_cast<size_t>(length) == sizeof target) {
            errno = length < 0 ? errno : ENAMETOOLONG;
            return {};
        }
        const fs::path next(std::string(target, static_cast<size_t>(length)));
        path = next.is_absolute() ? next.string() : (fs::path(path).parent_path() / next).string();
    }
    errno = ELOOP;
    return {};
}

// A hidden name beside the file that no one else uses: ".palette.gpl.1a2b3c4d".
int CreateTemporary(const fs::path &target, mode_t mode, std::string &name) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
        std::string hidden = target.filename().string();
        hidden.insert(0, 1, '.');
        hidden += suffix;
        name = (target.parent_path() / hidden).string();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

FileReplacement::~FileReplacement() {
    abandon();
}

ReplaceFailure FileReplacement::fail(Step step, int error) {
    abandon();
    return {step, error};
}

std::optional<ReplaceFailure> FileReplacement::begin(const std::string &path) {
    abandon();
    target_ = LinkTarget(path);
    if (target_.empty()) {
        return ReplaceFailure{Step::Create, errno};
    }
    struct stat status {};
    const bool replacing = stat(target_.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    // Made with the replaced file's permissions at once, so that its bytes are never open to
    // more readers than before; the umask may take some away, which fchmod gives back.
    const mode_t mode = replacing ? status.st_mode & 0777 : 0666;
    fd_ = CreateTemporary(fs::path(target_), mode, temporary_);
    if (fd_ < 0) {
        return ReplaceFailure{Step::Create, errno};
    }
    if (replacing && fchmod(fd_, mode) != 0) {
        return fail(Step::Write, errno);
    }
    return std::nullopt;
}

std::optional<ReplaceFailure> FileReplacement::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return fail(Step::Write, written == 0 ? EIO : errno);
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return std::nullopt;
}

std::optional<ReplaceFailure> FileReplacement::commit() {
    const bool flushed = fsync(fd_) == 0;
    const int flushError = errno;
    const bool closed = close(fd_) == 0;
    const int closeError = errno;
    fd_ = -1;
    if (!flushed || !closed) {
        return fail(Step::Write, !flushed ? flushError : closeError);
    }
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
        return fail(Step::Rename, errno);
    }
    temporary_.clear();
    return std::nullopt;
}

void FileReplacement::abandon() {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

std::optional<ReplaceFailure> ReplaceFile(const std::string &path, std::string_view bytes) {
    FileReplacement replacement;
    std::optional<ReplaceFailure> failure = replacement.begin(path);
    if (!failure) {
        failure = replacement.write(bytes);
    }
    return failure ? failure : replacement.commit();
}

bool WouldReplace(const std::string &path, const std::string &other) {
    const std::string target = LinkTarget(path);
    if (target.empty()) {
        return false; // links that go round lead to no file
    }
    std::error_code error;
    if (fs::equivalent(target, other, error)) {
        return true;
    }
    std::error_code otherError;
    const fs::path place = fs::weakly_canonical(target, error);
    const fs::path otherPlace = fs::weakly_canonical(other, otherError);
    return !error && !otherError && place == otherPlace;
}

} // namespace tinctara
