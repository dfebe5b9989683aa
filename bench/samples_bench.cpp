// The Samples window over logs of 10 000 and 1 000 000 records, offscreen unless told: from its
// making to its first rows painted (FirstRows), and from there until the event loop has indexed
// every older record behind them (FillIn), a filter's search of the whole log (Filter), and an
// export of every record as a GIMP palette (Export), each with the longest turn of the event
// loop in between.

#include "BenchLogs.h"
#include "samples/SamplesWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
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

// Export... of every record as a GIMP palette of both colours, from OK until the file is
// there: the longest turn of the event loop meanwhile, and the memory the export took beyond
// what the window held before (peak_memory_mb).
void BM_WindowExport(benchmark::State &bench) {
    const QString log = QString::fromStdString(bench::LogOf(static_cast<int>(bench.range(0))));
    const QString target = QString::fromStdString((bench::RunFolder() / "export.gpl").string());
    SamplesWindow window(log);
    window.present();
    auto *status = window.findChild<QLabel *>("SamplesStatus");
    while (status->text().contains(QLatin1String("reading older"))) {
        QApplication::processEvents();
    }
    TableOf(window)->clearSelection();
    qint64 longestTurnNs = 0;
    long long peakKb = 0;
    const auto exporting = [&window, &target] {
        const auto *progress = window.findChild<QProgressDialog *>();
        return !QFileInfo::exists(target) || (progress != nullptr && progress->isVisible());
    };
    for (auto _ : bench) {
        bench.PauseTiming();
        QFile::remove(target);
        window.findChild<QPushButton *>("SamplesExport")->click();
        auto *dialog = window.findChild<QDialog *>("ExportDialog");
        dialog->findChild<QLineEdit *>("ExportPath")->setText(target);
        const long long before = bench::ProcFigure("status", "VmRSS:");
        bench::ResetPeakMemory();
        bench.ResumeTiming();
        QElapsedTimer turn;
        turn.start();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        longestTurnNs = std::max(longestTurnNs, turn.nsecsElapsed());
        while (exporting()) {
            turn.start();
            QApplication::processEvents();
            longestTurnNs = std::max(longestTurnNs, turn.nsecsElapsed());
        }
        bench.PauseTiming();
        peakKb = std::max(peakKb, bench::ProcFigure("status", "VmHWM:") - before);
        QApplication::processEvents();
        bench.ResumeTiming();
    }
    QFile::remove(target);
    bench.counters["longest_turn_ms"] = static_cast<double>(longestTurnNs) / 1e6;
    bench.counters["peak_memory_mb"] = static_cast<double>(peakKb) / 1024;
}
BENCHMARK(BM_WindowExport)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tinctara
