#include "model/BrightnessTuning.h"
#include "model/ColorState.h"
#include "model/DecimalConversion.h"
#include "model/HexText.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace tinctara {
namespace {

// One recalculation of the output side in logistic White Tune, the slider sweeping its range.
void BM_BrightCalcAndTransRate(benchmark::State &bench) {
    ColorState state;
    SetStartupColours(state);
    state.InRed = 128;
    state.InGreen = 64;
    state.InBlue = 200;
    BrightReading reading{LogisticNeutralPosition(BrightSLDMaximum), BrightSLDMaximum, true};
    for (auto _ : bench) {
        reading.V = reading.V == BrightSLDMaximum ? BrightSLDMinimum + 1 : reading.V + 1;
        BrightCalcAndTransRate(state, reading);
        benchmark::DoNotOptimize(state.Out1677);
        benchmark::DoNotOptimize(state.OutFFstr.data());
    }
}
BENCHMARK(BM_BrightCalcAndTransRate)->Unit(benchmark::kNanosecond);

// Reading a typical 24-bit value text (mid grey) into the input components.
void BM_Act1677to255(benchmark::State &bench) {
    ColorState state;
    std::u32string_view text = U"8421504";
    for (auto _ : bench) {
        benchmark::DoNotOptimize(text);
        Act1677to255(state, text);
        benchmark::DoNotOptimize(state.InRed);
    }
}
BENCHMARK(BM_Act1677to255)->Unit(benchmark::kNanosecond);

// Checking and reading a six-digit hex text into the input components.
void BM_ActFFto255(benchmark::State &bench) {
    ColorState state;
    std::u32string_view text = U"ff8000";
    for (auto _ : bench) {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(ActFFto255(state, text));
        benchmark::DoNotOptimize(state.InRed);
    }
}
BENCHMARK(BM_ActFFto255)->Unit(benchmark::kNanosecond);

} // namespace
} // namespace tinctara
