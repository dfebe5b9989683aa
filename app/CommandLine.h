#pragma once

// The program's command line: its own options, and Qt's, which are accepted and left to Qt.

#include "ColourArgument.h"

#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace tinctara {

class CommandLine {
public:
    // Exit statuses besides 0.
    static constexpr int NoWindow = 1;
    static constexpr int Refused = 2;
    // --pick ended without a colour: cancelled, or failed with its reason on stderr.
    static constexpr int NotPicked = 4;

    explicit CommandLine(const QStringList &arguments);

    // False when the command is answered on the terminal alone: help, version, a colour to
    // print, a contrast to work out, or a refusal.
    bool opensWindow() const;
    // Prints that answer; needs a QCoreApplication. Returns the exit status.
    int answerWithoutWindow() const;

    // The colour the window starts with, if one was given.
    const std::optional<ColorState> &colour() const { return reading_.colour; }
    bool prints() const { return parser_.isSet(print_); }
    // Whether the input colour is to be picked from the screen before the window shows.
    bool picks() const { return parser_.isSet(pick_); }
    // The value of Qt's -platform option, empty when not given.
    QString platform() const { return parser_.value(platform_); }

private:
    // Why the command is not one the program takes, empty when it is.
    QString usageError() const;
    QString usage() const;

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption hex_;
    QCommandLineOption value_;
    QCommandLineOption rgb_;
    QCommandLineOption print_;
    QCommandLineOption contrast_;
    QCommandLineOption pick_;
    QCommandLineOption platform_;
    bool parsed_ = false;
    ColourReading reading_;
    // The colour of --contrast, read when one is given.
    ColourReading contrastReading_;
};

} // namespace tinctara
