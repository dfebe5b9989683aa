#pragma once

#include <cstddef>
#include <string>

namespace tinctara {

// Why bytes did not go into a sample log: the system's errno, or a case of the log's own. The
// words for it belong to the window.
struct LogFailureReason {
    enum class Cause {
        SystemError,     // the system refused; error holds its errno value
        NoFifoReader,    // the file is a FIFO that no process reads
        WouldWait,       // the file takes no more now: writing would wait for another process
        ShortWrite,      // only `written` of `size` bytes went in, and were cut away again
        NoDateTimeForms, // ICU gave no date and time formats for the record
    };

    Cause cause = Cause::SystemError;
    int error = 0;
    size_t written = 0;
    size_t size = 0;

    bool operator==(const LogFailureReason &) const = default;
};

// The sample log that could not be written, and why.
struct SampleLogFailure {
    std::string file;
    LogFailureReason reason;

    bool operator==(const SampleLogFailure &) const = default;
};

} // namespace tinctara
