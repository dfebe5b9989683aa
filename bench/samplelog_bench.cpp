// The sample log reader on logs of 10 000 and 1 000 000 records (some 1.2 and 120 MB),
// composed as the writer composes them, in a temporary folder: opening with the newest rows
// ready, indexing the whole log, filtering it by comment text and following one append; a
// log that ends in a 50 MB line still unterminated, followed while it grows; a CSS palette
// of records that all share one comment.

#include "BenchLogs.h"
#include "samplelog/AppendInOneWrite.h"
#include "samplelog/Palette.h"
#include "samplelog/SampleLogReader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tinctara {
namespace {

using bench::LogOf;
using bench::Record;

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

// A few bytes added to a 50 MB last line that has no line break yet, then followed: bytes_read
// is what each follow read of the file.
void BM_FollowUnterminatedTail(benchmark::State &bench) {
    const std::string log = (bench::RunFolder() / "ColorSMP-unterminated.CSV").string();
    {
        std::ofstream out(log, std::ios::binary);
        for (int i = 0; i < 100; ++i) {
            out << Record(i);
        }
        out << std::string(50 << 20, 'x');
    }
    SampleLogReader reader(log, "UTF-8");
    reader.open();
    long long read = 0;
    for (auto _ : bench) {
        AppendInOneWrite(log, "xxxxxxxx");
        const long long before = bench::ProcFigure("io", "rchar");
        benchmark::DoNotOptimize(reader.follow());
        read += bench::ProcFigure("io", "rchar") - before;
    }
    bench.counters["bytes_read"] =
        benchmark::Counter(static_cast<double>(read), benchmark::Counter::kAvgIterations);
    std::filesystem::remove(log);
}
BENCHMARK(BM_FollowUnterminatedTail)->Unit(benchmark::kMicrosecond);

// A CSS palette of that many records that all have one comment: each needs a name of its own.
void BM_CssPaletteOfOneComment(benchmark::State &bench) {
    const SampleRecord record{"Warm Orange", "2024/03/05", "14:07:09",
                              LoggedColour{"FF8000", 255, 128, 0, 33023},
                              LoggedColour{"804000", 128, 64, 0, 16512}};
    const std::vector<SampleRecord> records(static_cast<size_t>(bench.range(0)), record);
    for (auto _ : bench) {
        benchmark::DoNotOptimize(
            ComposePalette(PaletteFormat::Css, PaletteSides::Both, "ColorSMP", records));
    }
}
BENCHMARK(BM_CssPaletteOfOneComment)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tinctara
