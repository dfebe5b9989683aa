#pragma once

// Without a display Qt's platform plugin ends the program with abort(), and on a display that
// accepts and never answers it waits for ever. Every such way becomes one line on stderr and the
// status CommandLine::NoWindow instead, at the latest AnswerSeconds after the check began.

#include "DeadlineSocket.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tinctara {

// What the check before Qt found on the platforms Qt will try, in its order (the -platform
// option, else QT_QPA_PLATFORM, else Wayland and X11). The -display option names the X display
// before DISPLAY does. Platforms that need no display, such as offscreen and minimal, always may.
struct DisplayCheck {
    QString platformOption;
    QString displayOption;
    // The line for stderr when no window can open: none has a display, or every one refuses
    // its socket; empty when one took the connection.
    QString unusable;
    // A display's socket took the check's connection: Qt's connection to it is watched.
    bool connected;
    DeadlineSocket::Deadline deadline;
};

// Tries each display's socket only: no server is asked for an answer, Qt's connection does that.
DisplayCheck CheckDisplay(const QString &platformOption, const QString &displayOption);

// For its lifetime, while Qt connects to the display the check found: a fatal message from Qt,
// as when the server refuses the authorisation, ends the program with one line naming the cause,
// and so does a display that gives neither Qt nor the check an answer by the check's deadline.
// What reaches stderr meanwhile, where libxcb writes a server's refusal itself, is held and
// passed on when the window can open.
class StartupFailureGuard {
public:
    explicit StartupFailureGuard(const DisplayCheck &check);
    ~StartupFailureGuard();
    StartupFailureGuard(const StartupFailureGuard &) = delete;
    StartupFailureGuard &operator=(const StartupFailureGuard &) = delete;
};

// The line for stderr, starting with the program's name.
QString CannotOpenWindow(const QString &reason);

} // namespace tinctara
