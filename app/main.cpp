/*
 * Start-up runs in two stages: a short-lived QCoreApplication serves for reading the command line
 * and testing the display, and what needs a window goes on to a QApplication. There a colour may
 * be picked or taken from the command line before the window is shown. A colour to be printed goes
 * out right after a pick, or else when the event loop ends, and FinishStandardOutput then settles
 * the exit status.
 */
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "PickAtStart.h"
#include "StandardOutput.h"
#include "StartupMarks.h"
#include "desktop/ApplicationIdentity.h"
#include "model/ColourForms.h"
#include "window/Form1.h"
#include "window/Translations.h"

#include <QApplication>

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
    tinctara::MarkStartup("main");
    tinctara::HoldStandardStreams();
    QCoreApplication::setApplicationName("tinctara");
    QCoreApplication::setApplicationVersion(TINCTARA_VERSION);
    // These outlive the block below, whose application object must be gone before QApplication is
    // made.
    std::optional<tinctara::Translations> translations;
    std::optional<tinctara::CommandLine> command;
    std::optional<tinctara::DisplayCheck> display;
    {
        // The command line speaks the user's language, which takes an application object; the
        // window's comes after it, since a missing display must be known before QApplication
        // aborts on it. Help, version and a printed colour need no display at all.
        const QCoreApplication core(argc, argv);
        translations.emplace(tinctara::InstalledTranslationsFolder());
        translations->install();
        command.emplace(ArgumentsOf(argc, argv));
        if (!command->opensWindow()) {
            return command->answerWithoutWindow();
        }
        tinctara::MarkStartup("command line read");
        display.emplace(tinctara::CheckDisplay(command->platform(), command->display()));
        if (!display->unusable.isEmpty()) {
            tinctara::WriteErrorLine(display->unusable);
            return tinctara::CommandLine::NoWindow;
        }
    }
    tinctara::MarkStartup("display socket tried");
    // The guard covers the QApplication constructor alone and is dropped as soon as that returns.
    std::optional<tinctara::StartupFailureGuard> guard(std::in_place, *display);
    QApplication application(argc, argv);
    guard.reset();
    // Installed a second time because the first installation ended with the QCoreApplication it
    // was made on.
    translations->install();
    tinctara::MarkStartup("application made");
    tinctara::NameDesktopEntry();
    tinctara::Form1 window;
    tinctara::MarkStartup("window made");
    if (command->picks()) {
        if (!tinctara::PickAtStart(window, !command->prints(), command->averageSide())) {
            return tinctara::CommandLine::NotPicked;
        }
        // With both a pick and printing, the program ends here and the window is not shown; a pick
        // without printing goes on to show it.
        if (command->prints()) {
            tinctara::WriteOut(QString::fromStdString(command->printedLine(window.inputColour())) +
                               '\n');
            return tinctara::FinishStandardOutput(0);
        }
    } else if (command->colour()) {
        window.enterHexColour(QString::fromStdString(
            tinctara::WriteColour(tinctara::ColourForm::Hex, *command->colour())));
    }
    tinctara::UseIconsAfterFirstPaint(window);
    // Registered before show, so that the first paint cannot be missed.
    tinctara::MarkFirstPaint(window);
    window.show();
    tinctara::MarkStartup("window shown");
    const int status = application.exec();
    if (command->prints()) {
        // Read after the loop has ended, so this prints the input colour as the user left it.
        tinctara::WriteOut(QString::fromStdString(command->printedLine(window.inputColour())) +
                           '\n');
    }
    return tinctara::FinishStandardOutput(status);
}
