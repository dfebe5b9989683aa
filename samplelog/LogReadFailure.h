#pragma once

namespace tinctara {

// Why a sample log could not be read: the system's errno, or a file that is not one to read.
// The words for it belong to whoever shows it.
struct LogReadFailure {
    enum class Cause {
        SystemError, // the system refused; error holds its errno value
        Directory,   // the name is a folder
        Fifo,        // a FIFO: reading it would take another process's bytes or wait for them
        Device,      // a character or block device
        OtherKind,   // a socket or another kind of file that is not a regular one
        Changed,     // the file changed under the reader: read it again from its start
    };

    Cause cause = Cause::SystemError;
    int error = 0;

    bool operator==(const LogReadFailure &) const = default;
};

inline LogReadFailure SystemReadFailure(int error) {
    return {.cause = LogReadFailure::Cause::SystemError, .error = error};
}

} // namespace tinctara
