#pragma once

// Without a display Qt's platform plugin ends the program with abort(). Both ways to that
// become one line on stderr and the status CommandLine::NoWindow instead.

#include <QString>
#include <QtGlobal>

namespace tinctara {

// Why no window can open on the platforms Qt will try (the -platform option, else
// QT_QPA_PLATFORM, else its default of X11 or Wayland); empty when one may. Platforms that need
// no display, such as offscreen and minimal, always may.
QString MissingDisplay(const QString &platformOption);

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
