#pragma once

// The benchmarks' sample logs: 10 000 or 1 000 000 records composed as the writer composes
// them, written once per run in a temporary folder that goes at exit.

#include "model/ColorState.h"
#include "samplelog/SampleLogRecord.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace tinctara::bench {

namespace fs = std::filesystem;

// A folder for the run's logs, removed at exit.
class LogFolder {
public:
    LogFolder() {
        std::string pattern = (fs::temp_directory_path() / "tinctara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ~LogFolder() { fs::remove_all(path_); }
    const fs::path &path() const { return path_; }

private:
    fs::path path_;
};

inline std::string Record(int number) {
    ColorState state;
    SetStartupColours(state);
    state.InRed = static_cast<int16_t>(number % 256);
    state.In1677 = state.InRed + 256.0 * 255 + 65536.0 * 255;
    state.InFFstr = "FFFF" + std::string(1, "0123456789ABCDEF"[number % 256 / 16]) +
                    "0123456789ABCDEF"[number % 16];
    // One comment in a hundred holds the text the filter looks for.
    const std::string comment =
        (number % 100 == 0 ? "Warm Orange " : "sample ") + std::to_string(number);
    return ComposeRecord(state, comment, "2024/03/05", "14:07:09");
}

// The folder the run's logs are in, for what a benchmark writes beside them.
inline const fs::path &RunFolder() {
    static LogFolder folder;
    return folder.path();
}

// The log of that many records, written once per run (its copy for appends afresh).
inline const std::string &LogOf(int records, bool forAppends = false) {
    static std::map<std::pair<int, bool>, std::string> logs;
    auto [entry, made] = logs.try_emplace({records, forAppends});
    if (made) {
        entry->second = (RunFolder() / ("ColorSMP-" + std::to_string(records) +
                                        (forAppends ? "-a" : "") + ".CSV"))
                            .string();
        std::ofstream out(entry->second, std::ios::binary);
        for (int i = 0; i < records; ++i) {
            out << Record(i);
        }
    }
    return entry->second;
}

// A figure of the process from /proc/self: "rchar" of io (bytes read by any call), "VmHWM:"
// or "VmRSS:" of status (kB).
inline long long ProcFigure(const char *file, const std::string &name) {
    std::ifstream in(std::string("/proc/self/") + file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(name)) {
            std::istringstream rest(line.substr(line.find(':') + 1));
            long long value = 0;
            rest >> value;
            return value;
        }
    }
    return -1;
}

// From here on VmHWM counts afresh from the memory in use now.
inline void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace tinctara::bench
