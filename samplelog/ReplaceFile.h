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

// Writes the bytes as the whole file at path: into a new file in the same folder (0666 less the
// umask), flushed to the disk, then renamed over the path, so that the path names either what
// it named before or all of the bytes, also when the program is stopped half-way. Returns
// nothing on success; on failure the temporary file is removed again.
std::optional<ReplaceFailure> ReplaceFile(const std::string &path, std::string_view bytes);

} // namespace tinctara
