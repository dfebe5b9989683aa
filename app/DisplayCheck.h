#pragma once

// Without a display Qt's platform plugin ends the program with abort(). Both ways to that
// become one line on stderr and the status CommandLine::NoWindow instead.

#include <QString>
#include <QtGlobal>

namespace tinctara {

// The line for stderr when no window can open on the platforms Qt will try, in its order (the
// -platform option, else QT_QPA_PLATFORM, else Wayland and X11): none has a display, every one
// refuses, or one does not answer within AnswerSeconds, on which Qt would wait for ever; empty
// when one answers. The -display option names the X display before DISPLAY does. Platforms that
// need no display, such as offscreen and minimal, always may.
QString UnusableDisplay(const QString &platformOption, const QString &displayOption);

// For its lifetime a fatal message from Qt, as when DISPLAY names a server that is not running,
// ends the program with that one line rather than with abort().
class StartupFailureGuard {
public:
    StartupFailureGuard();
    ~StartupFailureGuard();
    StartupFailureGuard(const StartupFailureGuard &) = delete;
    StartupFailureGuard &operator=(const StartupFailureGuard &) = delete;
};

// The line for stderr, starting with the program's name.
QString CannotOpenWindow(const QString &reason);

} // namespace tinctara
