#include "CommandLine.h"
#include "DisplayCheck.h"
#include "PickAtStart.h"
#include "window/Form1.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

QStringList ArgumentsOf(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication::setApplicationName("tinctara");
    QCoreApplication::setApplicationVersion(TINCTARA_VERSION);
    // Read before any application object exists: help, version and a printed colour need no
    // display, and a missing display must be known before QApplication aborts on it.
    const tinctara::CommandLine command(ArgumentsOf(argc, argv));
    if (!command.opensWindow()) {
        QCoreApplication core(argc, argv);
        return command.answerWithoutWindow();
    }
    if (const QString missing = tinctara::MissingDisplay(command.platform()); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toUtf8().constData());
        return tinctara::CommandLine::NoWindow;
    }
    std::optional<tinctara::StartupFailureGuard> guard(std::in_place);
    QApplication application(argc, argv);
    guard.reset();
    QGuiApplication::setDesktopFileName("io.github.tinctara.Tinctara");
    tinctara::Form1 window;
    if (command.picks()) {
        if (const std::optional<int> status = tinctara::PickAtStart(window, command.prints())) {
            return *status;
        }
    } else if (command.colour()) {
        window.enterHexColour(QString::fromStdString(command.colour()->InFFstr));
    }
    window.show();
    const int status = application.exec();
    if (command.prints()) {
        std::printf("%s\n", tinctara::ColourLine(window.colorState()).c_str());
    }
    return status;
}
