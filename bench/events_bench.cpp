// Timings of single user events on the real window, driven through its controls as a user
// would. Each event runs once plain (the handler and its refresh of the controls) and once
// followed by the repaint it causes (repaint:1), on the offscreen platform unless told.
#include "window/Form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace tinctara {
namespace {

// A shown and exposed window with its start-up state, fresh for each benchmark.
std::unique_ptr<Form1> ShownWindow() {
    auto window = std::make_unique<Form1>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        qFatal("the window was never exposed");
    }
    QApplication::processEvents();
    return window;
}

template <typename Control> Control *ControlOf(Form1 &window, const char *name) {
    auto *control = window.findChild<Control *>(name, Qt::FindDirectChildrenOnly);
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

// Times `event`, then, with repaint:1, also the painting it leaves pending. Before each event,
// untimed, `prepare` runs and the painting left by the previous one is done: otherwise a
// control that repaints at once, as a pressed button does, would pay for it.
void TimeEvent(benchmark::State &bench, const std::function<void(int)> &event,
               const std::function<void(int)> &prepare = {}) {
    const bool repaint = bench.range(0) != 0;
    int step = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        if (prepare) {
            prepare(step);
        }
        QApplication::processEvents();
        bench.ResumeTiming();
        event(step);
        if (repaint) {
            QApplication::processEvents();
        }
        ++step;
    }
}

// One brightness step: the output side is recomputed and written into its controls.
void BM_BrightSliderStep(benchmark::State &bench) {
    const auto window = ShownWindow();
    QSlider *slider = ControlOf<QSlider>(*window, "BrightSLD");
    TimeEvent(bench, [slider](int step) {
        QTest::keyClick(slider, step % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    });
}
BENCHMARK(BM_BrightSliderStep)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One press of the hex convert button, with two valid colours in turn.
void BM_ConvertHexButton(benchmark::State &bench) {
    const auto window = ShownWindow();
    QLineEdit *text = ControlOf<QLineEdit>(*window, "InFFTXT");
    QPushButton *button = ControlOf<QPushButton>(*window, "BTN_FF");
    TimeEvent(
        bench, [button](int) { QTest::mouseClick(button, Qt::LeftButton); },
        [text](int step) { text->setText(step % 2 == 0 ? "ff8000" : "0080ff"); });
}
BENCHMARK(BM_ConvertHexButton)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One layout pass, started by a click on the window's background right of the controls.
void BM_LayoutPass(benchmark::State &bench) {
    const auto window = ShownWindow();
    const QPoint background(window->width() - 2, 2);
    if (window->childAt(background) != nullptr) {
        qFatal("a control lies under the background click");
    }
    Form1 *target = window.get();
    TimeEvent(bench, [target, background](int) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, background);
    });
}
BENCHMARK(BM_LayoutPass)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tinctara
