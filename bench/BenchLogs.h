#pragma once

// The benchmarks' sample logs: 10 000 or 1 000 000 records composed as the writer composes
// them, written once per run in a temporary folder that goes at exit.

#include "model/ColorState.h"
#include "samplelog/SampleLogRecord.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// The log of that many records, written once per run (its copy for appends afresh).
inline const std::string &LogOf(int records, bool forAppends = false) {
    static LogFolder folder;
    static std::map<std::pair<int, bool>, std::string> logs;
    auto [entry, made] = logs.try_emplace({records, forAppends});
    if (made) {
        entry->second = (folder.path() / ("ColorSMP-" + std::to_string(records) +
                                          (forAppends ? "-a" : "") + ".CSV"))
                            .string();
        std::ofstream out(entry->second, std::ios::binary);
        for (int i = 0; i < records; ++i) {
            out << Record(i);
        }
    }
    return entry->second;
}

} // namespace tinctara::bench
