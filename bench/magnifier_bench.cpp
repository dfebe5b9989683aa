// From a pointer motion to the magnifier painted, on a real X server (run it with DISPLAY set,
// in Xvfb for instance): the 15 x 15 device pixels around the new position read from the root
// window, the sample's mean in linear light for the hovered colour, the magnifier placed beside
// the pointer and painted at once, at 8x, with the sample's square of the argument's side.
#include "picking/Magnifier.h"
#include "picking/MagnifierGeometry.h"
#include "picking/SampleMean.h"
#include "picking/X11Screen.h"

#include <QApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace tinctara {
namespace {

void MotionToPaint(benchmark::State &bench) {
    xcb_connection_t *connection = X11Connection();
    if (connection == nullptr) {
        bench.SkipWithError("needs an X11 display");
        return;
    }
    Magnifier magnifier;
    const int side = static_cast<int>(bench.range(0));
    magnifier.setSampleSide(side);
    const xcb_window_t root = RootOf(connection, magnifier.winId());
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect monitor = DeviceGeometry(screen->geometry(), screen->devicePixelRatio());
    int step = 0;
    for (auto _ : bench) {
        // A new place each time, as a moving pointer gives, across the middle of the screen.
        const QPoint pointer(200 + step % 400, 200 + (step / 400) % 400);
        const std::variant<QImage, PickFailure> read =
            ReadRootPixels(connection, root, ShownPixels(pointer));
        const QImage *pixels = std::get_if<QImage>(&read);
        if (pixels == nullptr) {
            bench.SkipWithError("the X server refused the pixels");
            return;
        }
        // The colour the picker hands the preview, as it does at every motion.
        benchmark::DoNotOptimize(SampleMean(*pixels, pointer, side, monitor));
        magnifier.showPixels(*pixels, pointer, monitor, screen);
        magnifier.repaint();
        // Until the server has taken the painting and the move: a round trip.
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        ++step;
    }
}
BENCHMARK(MotionToPaint)->Arg(1)->Arg(15)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tinctara

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
