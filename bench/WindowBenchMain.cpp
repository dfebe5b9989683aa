// The main of the benchmarks that open windows: a QApplication, offscreen unless the caller chose
// a platform, and what a window remembers kept in a folder of the benchmark's own.

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
