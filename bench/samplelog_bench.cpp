// The sample log reader on logs of 10 000 and 1 000 000 records (some 1.2 and 120 MB),
// composed as the writer composes them, in a temporary folder: opening with the newest rows
// ready, indexing the whole log, filtering it by comment text and following one append.

#include "model/ColorState.h"
#include "samplelog/AppendInOneWrite.h"
#include "samplelog/SampleLogReader.h"
#include "samplelog/SampleLogRecord.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tinctara {
namespace {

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

std::string Record(int number) {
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
const std::string &LogOf(int records, bool forAppends = false) {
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

// Open with the newest chunk indexed and the first screen of 50 rows read.
void BM_OpenNewest(benchmark::State &bench) {
    const std::string &log = LogOf(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        SampleLogReader reader(log, "UTF-8");
        benchmark::DoNotOptimize(reader.open());
        size_t rows = 0;
        reader.visit(0, 50, [&rows](size_t, const SampleRecord &) { ++rows; });
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_OpenNewest)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Open and index every record, in the chunks a window would take between its events.
void BM_IndexWhole(benchmark::State &bench) {
    const std::string &log = LogOf(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        SampleLogReader reader(log, "UTF-8");
        benchmark::DoNotOptimize(reader.open());
        while (!reader.complete()) {
            benchmark::DoNotOptimize(reader.indexOlder());
        }
        benchmark::DoNotOptimize(reader.size());
    }
}
BENCHMARK(BM_IndexWhole)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Every comment of the indexed log searched for a text, case folded.
void BM_FilterByComment(benchmark::State &bench) {
    const std::string &log = LogOf(static_cast<int>(bench.range(0)));
    SampleLogReader reader(log, "UTF-8");
    reader.open();
    while (!reader.complete()) {
        reader.indexOlder();
    }
    for (auto _ : bench) {
        std::vector<size_t> positions;
        benchmark::DoNotOptimize(reader.matching("orange", 0, reader.size(), positions));
        benchmark::DoNotOptimize(positions.size());
    }
}
BENCHMARK(BM_FilterByComment)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One record appended by the writer's own call, then seen by following.
void BM_FollowAppend(benchmark::State &bench) {
    const std::string &log = LogOf(static_cast<int>(bench.range(0)), true);
    SampleLogReader reader(log, "UTF-8");
    reader.open();
    const std::string record = Record(7);
    for (auto _ : bench) {
        AppendInOneWrite(log, record);
        benchmark::DoNotOptimize(reader.follow());
    }
}
BENCHMARK(BM_FollowAppend)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tinctara
