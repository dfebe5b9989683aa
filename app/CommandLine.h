#pragma once

// The program's command line: its own options, and Qt's, which are accepted and left to Qt.

#include "ColourArgument.h"
#include "PrintFormat.h"

#include <QCommandLineParser>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <vector>

namespace tinctara {

class CommandLine {
public:
    // Exit statuses besides 0.
    static constexpr int NoWindow = 1;
    static constexpr int Refused = 2;
    static constexpr int LogUnreadable = 3; // --samples: the sample log cannot be read
    // What was printed did not reach stdout: a full disk, a closed stdout.
    static constexpr int WriteFailed = 5;
    // --pick ended without a colour: cancelled, or failed with its reason on stderr.
    static constexpr int NotPicked = 4;

    explicit CommandLine(const QStringList &arguments);

    // False when the command is answered on the terminal alone: help, version, the list of
    // formats, a colour to print, a contrast to work out, the sample log's records, or a refusal.
    bool opensWindow() const;
    // Prints that answer and finishes stdout; needs a QCoreApplication. Returns the exit status.
    int answerWithoutWindow() const;

    // The colour the window starts with, if one was given.
    const std::optional<Rgb> &colour() const { return reading_.colour; }
    bool prints() const { return parser_.isSet(print_); }
    // What --print prints for the colour, in the format --format chose.
    std::string printedLine(Rgb colour) const { return printFormat_.line(colour); }
    // Whether the input colour is to be picked from the screen before the window shows.
    bool picks() const { return parser_.isSet(pick_); }
    // The side of the square whose mean --average asks the pick for, 0 when not given.
    int averageSide() const { return averageSide_; }
    // The value of Qt's -platform option, empty when not given.
    QString platform() const { return parser_.value(platform_); }
    // The value of Qt's -display option, empty when not given.
    QString display() const { return parser_.value(display_); }

private:
    // Why the command is not one the program takes, empty when it is.
    QString usageError() const;
    // The program's own options besides the help and the version, which answer whatever else is
    // given; Qt's are left to Qt.
    std::vector<const QCommandLineOption *> ownOptions() const;
    // How many times the option was given, under any of its names.
    qsizetype given(const QCommandLineOption &option) const;
    // The first of the program's own options given that is not one of these, as "--name";
    // empty when there is none.
    QString firstGivenBut(std::initializer_list<const QCommandLineOption *> allowed) const;
    QString usage() const;
    int answer() const;

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption colour_;
    QCommandLineOption hex_;
    QCommandLineOption value_;
    QCommandLineOption valueRedHigh_;
    QCommandLineOption rgb_;
    QCommandLineOption print_;
    // One option for every form of output: the colour's form for --print, the palette for
    // --samples.
    QCommandLineOption format_;
    QCommandLineOption listFormats_;
    QCommandLineOption contrast_;
    QCommandLineOption vision_;
    QCommandLineOption samples_;
    QCommandLineOption pick_;
    QCommandLineOption average_;
    QCommandLineOption platform_;
    QCommandLineOption display_;
    bool parsed_ = false;
    int averageSide_ = 0;
    ColourReading reading_;
    // The colour of --contrast, read when one is given.
    ColourReading contrastReading_;
    UserForms userForms_;
    PrintFormat printFormat_;
    // Why --format's text is refused, empty when it is taken.
    std::string formatRefusal_;
};

} // namespace tinctara
