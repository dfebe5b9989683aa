// The Samples window over logs of 10 000 and 1 000 000 records, offscreen unless told: from its
// making to its first rows painted (FirstRows), and from there until the event loop has indexed
// every older record behind them (FillIn), and a filter's search of the whole log (Filter), each
// with the longest turn of the event loop in between.

#include "BenchLogs.h"
#include "samples/SamplesWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace tinctara {
namespace {

QTableView *TableOf(const SamplesWindow &window) {
    return window.findChild<QTableView *>("SamplesTable");
}

// Opened and shown, with the first screen of rows painted.
void BM_WindowFirstRows(benchmark::State &bench) {
    const QString log = QString::fromStdString(bench::LogOf(static_cast<int>(bench.range(0))));
    for (auto _ : bench) {
        SamplesWindow window(log);
        window.present();
        TableOf(window)->viewport()->repaint();
        benchmark::DoNotOptimize(TableOf(window)->model()->rowCount());
        bench.PauseTiming();
        window.close();
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_WindowFirstRows)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// From the first rows until every record is in, the event loop running; the longest stretch
// between two turns of the loop is what a user would feel as the window stalling.
void BM_WindowFillIn(benchmark::State &bench) {
    const QString log = QString::fromStdString(bench::LogOf(static_cast<int>(bench.range(0))));
    qint64 longestTurnNs = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        SamplesWindow window(log);
        window.present();
        const QAbstractItemModel *model = TableOf(window)->model();
        auto *status = window.findChild<QLabel *>("SamplesStatus");
        bench.ResumeTiming();
        QElapsedTimer turn;
        while (status->text().contains(QLatin1String("reading older"))) {
            turn.start();
            QApplication::processEvents();
            longestTurnNs = std::max(longestTurnNs, turn.nsecsElapsed());
        }
        benchmark::DoNotOptimize(model->rowCount());
        bench.PauseTiming();
        window.close();
        bench.ResumeTiming();
    }
    bench.counters["longest_turn_ms"] = static_cast<double>(longestTurnNs) / 1e6;
}
BENCHMARK(BM_WindowFillIn)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// A text typed into the filter of the whole log until every record is searched, with the
// longest turn of the event loop meanwhile.
void BM_WindowFilter(benchmark::State &bench) {
    const QString log = QString::fromStdString(bench::LogOf(static_cast<int>(bench.range(0))));
    SamplesWindow window(log);
    window.present();
    auto *status = window.findChild<QLabel *>("SamplesStatus");
    auto *filter = window.findChild<QLineEdit *>("SamplesFilter");
    while (status->text().contains(QLatin1String("reading older"))) {
        QApplication::processEvents();
    }
    qint64 longestTurnNs = 0;
    for (auto _ : bench) {
        filter->setText(QStringLiteral("orange"));
        QElapsedTimer turn;
        while (status->text().contains(QLatin1String("searching"))) {
            turn.start();
            QApplication::processEvents();
            longestTurnNs = std::max(longestTurnNs, turn.nsecsElapsed());
        }
        benchmark::DoNotOptimize(TableOf(window)->model()->rowCount());
        bench.PauseTiming();
        filter->clear();
        bench.ResumeTiming();
    }
    bench.counters["longest_turn_ms"] = static_cast<double>(longestTurnNs) / 1e6;
}
BENCHMARK(BM_WindowFilter)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tinctara
