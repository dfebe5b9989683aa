// The Vision window open over the pair, offscreen unless told: one step of the brightness
// slider, from the new pair handed over to every row painted (Step), which must stay under 2 ms
// so that the slider keeps its pace with the window open.

#include "vision/VisionWindow.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace tinctara {
namespace {

void BM_VisionStep(benchmark::State &bench) {
    VisionWindow window;
    window.present();
    if (!QTest::qWaitForWindowExposed(&window)) {
        bench.SkipWithError("the Vision window was never shown");
        return;
    }
    const Rgb input{255, 128, 0};
    int position = 0;
    for (auto _ : bench) {
        // Black Tune's output as the slider moves a step.
        position = position == 1000 ? 0 : position + 1;
        const Rgb output{input.red * position / 1000, input.green * position / 1000, 0};
        window.setColours(input, output);
        window.repaint();
    }
}
BENCHMARK(BM_VisionStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tinctara
