#include "model/BrightnessTuning.h"
#include "model/ColorState.h"
#include "model/ColourForms.h"
#include "model/ColourNames.h"
#include "model/ColourTextReading.h"
#include "model/Contrast.h"
#include "model/ContrastTuning.h"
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

// The nearest CSS colour name, as the magnifier asks at every motion: a different colour each
// time, walking the cube by a stride that reaches every component value.
void BM_NearestColourName(benchmark::State &bench) {
    int32_t value = 0;
    for (auto _ : bench) {
        value = (value + 40503) & 0xFFFFFF;
        const NearestName nearest =
            NearestColourName({value >> 16, (value >> 8) & 0xFF, value & 0xFF});
        benchmark::DoNotOptimize(nearest);
    }
}
BENCHMARK(BM_NearestColourName)->Unit(benchmark::kNanosecond);

// Writing and reading the most asked-for perceptual form.
void BM_WriteOklch(benchmark::State &bench) {
    int32_t value = 0;
    for (auto _ : bench) {
        value = (value + 40503) & 0xFFFFFF;
        benchmark::DoNotOptimize(
            WriteColour(ColourForm::Oklch, {value >> 16, (value >> 8) & 0xFF, value & 0xFF}));
    }
}
BENCHMARK(BM_WriteOklch)->Unit(benchmark::kNanosecond);

void BM_ReadOklch(benchmark::State &bench) {
    const std::u32string_view text = U"oklch(0.7319 0.1858 52.98)";
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ReadColourText(text));
    }
}
BENCHMARK(BM_ReadOklch)->Unit(benchmark::kNanosecond);

// A colour outside sRGB, through CSS's gamut mapping.
void BM_ReadOklchOutOfGamut(benchmark::State &bench) {
    const std::u32string_view text = U"oklch(70% 0.19 55)";
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ReadColourText(text));
    }
}
BENCHMARK(BM_ReadOklchOutOfGamut)->Unit(benchmark::kNanosecond);
// Tune for Contrast to body text from the far end, for normal vision and for every vision:
// orange, which reaches it only after a scan of some hundred positions.
void BM_TuneForContrast(benchmark::State &bench) {
    ColorState state;
    state.InRed = 255;
    state.InGreen = 128;
    state.InBlue = 0;
    state.BrightMode = false;
    const auto eyes = static_cast<TuningEyes>(bench.range(0));
    for (auto _ : bench) {
        benchmark::DoNotOptimize(TuneForContrast(state, {BrightSLDMaximum, BrightSLDMaximum, false},
                                                 BodyTextRatio, eyes));
    }
}
BENCHMARK(BM_TuneForContrast)
    ->Arg(static_cast<int>(TuningEyes::Normal))
    ->Arg(static_cast<int>(TuningEyes::Every))
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tinctara
