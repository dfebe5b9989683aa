#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tinctara {

// Why a file could not be written whole; nothing of it was left behind.
struct ReplaceFailure {
    enum class Step {
        Create, // no temporary file could be made in the folder
        Write,  // writing or flushing it failed
        Rename, // it could not take the file's name
    };

    Step step = Step::Create;
    int error = 0; // the system's errno value

    bool operator==(const ReplaceFailure &) const = default;
};

// Writes a file whole, the bytes given a part at a time: into a new file in the same folder,
// flushed to the disk, then renamed over the file, so that the path names either what it named
// before or all of the bytes, also when the program is stopped half-way. A symbolic link at the
// path is followed: the file it names is the one replaced, and the link stays. A file replaced
// keeps its permissions (set-user and set-group bits aside, which a write clears too); a new
// one gets 0666 less the umask. Abandoned, or destroyed before commit, it leaves nothing.
class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;
    ~FileReplacement();

    std::optional<ReplaceFailure> begin(const std::string &path);
    std::optional<ReplaceFailure> write(std::string_view bytes);
    // The bytes written so far become the file.
    std::optional<ReplaceFailure> commit();
    void abandon();

private:
    // Ends the write with the failure, the temporary file removed.
    ReplaceFailure fail(ReplaceFailure::Step step, int error);

    int fd_ = -1;
    std::string target_;    // the file replaced, symbolic links followed
    std::string temporary_; // the file written
};

// The whole file at once, as FileReplacement writes it.
std::optional<ReplaceFailure> ReplaceFile(const std::string &path, std::string_view bytes);

// Whether replacing the file at path would write over the file at other: the same file, also
// through links, or the same place when neither is there yet.
bool WouldReplace(const std::string &path, const std::string &other);

} // namespace tinctara
