#include "DisplayCheck.h"

#include "CommandLine.h"
#include "CommandLineTexts.h"
#include "DisplayProbe.h"
#include "StandardOutput.h"
#include "window/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tinctara {
namespace {

bool Set(const char *variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

enum class Platform { Wayland, X11, Other };

// The platforms Qt tries, in its order: the -platform option, else QT_QPA_PLATFORM, as a list
// "first;second" whose names may carry ":options"; else Wayland, in a Wayland session or with
// WAYLAND_DISPLAY set, then X11.
std::vector<Platform> PlatformsTried(const QString &platformOption) {
    const QString requested =
        platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    if (requested.isEmpty()) {
        return {Platform::Wayland, Platform::X11};
    }
    std::vector<Platform> platforms;
    for (const QString &entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        platforms.push_back(name == QLatin1String("xcb")                ? Platform::X11
                            : name.startsWith(QLatin1String("wayland")) ? Platform::Wayland
                                                                        : Platform::Other);
    }
    return platforms;
}

DeadlineSocket::Deadline AnswerDeadline() {
    return std::chrono::steady_clock::now() + std::chrono::seconds(AnswerSeconds);
}

QtMessageHandler PreviousHandler = nullptr;
// The check the guard watches over, for the answer that explains a failure.
const DisplayCheck *Guarded = nullptr;

// A platform plugin's warning, kept with what its context points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};
std::vector<HeldMessage> HeldMessages;

// stderr while Qt connects: the user's own, and the file that holds what was written meanwhile.
int UsersStandardError = -1;
int HeldStandardError = -1;

void HoldStandardError() {
    UsersStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    HeldStandardError = memfd_create("tinctara-stderr", MFD_CLOEXEC);
    if (UsersStandardError == -1 || HeldStandardError == -1 ||
        dup2(HeldStandardError, STDERR_FILENO) == -1) {
        // Not held, then: stderr stays the user's.
        close(UsersStandardError);
        close(HeldStandardError);
        UsersStandardError = HeldStandardError = -1;
    }
}

// The user's stderr again, with what was held passed on to it, or dropped where a line of the
// program's own tells the cause instead.
void ReleaseStandardError(bool passOn) {
    if (UsersStandardError == -1) {
        return;
    }
    dup2(UsersStandardError, STDERR_FILENO);
    std::array<char, 4096> bytes{};
    off_t at = 0;
    ssize_t read = 0;
    while (passOn && (read = pread(HeldStandardError, bytes.data(), bytes.size(), at)) > 0) {
        at += read;
        if (write(STDERR_FILENO, bytes.data(), static_cast<size_t>(read)) != read) {
            break;
        }
    }
    close(HeldStandardError);
    close(UsersStandardError);
    HeldStandardError = UsersStandardError = -1;
}

QString Unusable(const DisplayCheck &check, ProbeDepth depth, bool *connected);

// Ends start-up with the line, on stderr as the user gave it.
[[noreturn]] void EndWith(const QString &line) {
    ReleaseStandardError(false);
    WriteErrorLine(line);
    // Qt is half set up here: nothing of it may run on the way out.
    std::_Exit(CommandLine::NoWindow);
}

// How long before the deadline a connection Qt has not finished is looked into: the display is
// then asked for its answer itself, which it must give by the deadline.
constexpr std::chrono::seconds AskLead{1};

// Looks after Qt's connection only where it has not come up shortly before the deadline: a
// display that does not answer the check either, by the deadline, ends start-up with its line;
// one that answers is only slow to set up, as over a slow network, and Qt is left to finish.
// A timer makes the call when it is due, on a thread of its own; in the normal case it is deleted
// unfired, and no thread has ended by the first paint, which costs the C library's clean-up code.
class Watchdog {
public:
    void start(const DisplayCheck &check) {
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD;
        event.sigev_value.sival_ptr = this;
        event.sigev_notify_function = [](sigval value) {
            static_cast<Watchdog *>(value.sival_ptr)->lookIntoConnection();
        };
        // Without a timer nothing watches, as where the check found no socket to connect to.
        armed_ = timer_create(CLOCK_MONOTONIC, &event, &timer_) == 0;
        if (armed_) {
            // The steady clock is the monotonic one.
            const auto due = (check.deadline - AskLead).time_since_epoch();
            const auto seconds = std::chrono::floor<std::chrono::seconds>(due);
            itimerspec when{};
            when.it_value.tv_sec = static_cast<time_t>(seconds.count());
            when.it_value.tv_nsec = static_cast<long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(due - seconds).count());
            timer_settime(timer_, TIMER_ABSTIME, &when, nullptr);
        }
    }
    // Waits for a look already under way, which ends by the deadline. The watchdog itself
    // stays: a call the timer had already set off may still come, and finds it done.
    void stop() {
        if (armed_) {
            timer_delete(timer_);
            armed_ = false;
        }
        const std::lock_guard lock(mutex_);
        done_ = true;
    }

private:
    void lookIntoConnection() {
        const std::lock_guard lock(mutex_);
        if (done_) {
            return;
        }
        // The guard that started the watch stops it before it lets go of the check.
        const QString line = Unusable(*Guarded, ProbeDepth::Answer, nullptr);
        if (!line.isEmpty()) {
            EndWith(line);
        }
    }

    std::mutex mutex_;
    bool done_ = false;
    bool armed_ = false;
    timer_t timer_{};
};
Watchdog Watching;

// The platform plugin explains a failure in warnings before its fatal message, which ends
// in advice to reinstall: the display's own answer is the reason where it refused, else the
// first warning, and the rest stays unsaid.
void EndOnFatal(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const bool platformMessage =
        context.category != nullptr && qstrncmp(context.category, "qt.qpa.", 7) == 0;
    if (type != QtFatalMsg && platformMessage) {
        HeldMessages.push_back(
            {type, context.category, context.file, context.function, context.line, message});
        return;
    }
    if (type != QtFatalMsg) {
        PreviousHandler(type, context, message);
        return;
    }
    Watching.stop();
    // libxcb has written a refusing server's reason to stderr itself, without an end of line:
    // the display's answer to the check tells it in the program's line instead.
    QString line = Unusable(*Guarded, ProbeDepth::Answer, nullptr);
    if (line.isEmpty()) {
        const QString reason = HeldMessages.empty()
                                   ? CommandLineText(QT_TRANSLATE_NOOP(
                                         "CommandLine", "the platform plugin did not start"))
                                   : HeldMessages.front().text;
        line = CannotOpenWindow(reason.section(QLatin1Char('\n'), 0, 0));
    }
    EndWith(line);
}

// Once the window can open, the warnings held back are the user's again.
void ReplayHeldMessages() {
    for (const HeldMessage &held : HeldMessages) {
        const QMessageLogContext context(held.file.constData(), held.line,
                                         held.function.constData(), held.category.constData());
        PreviousHandler(held.type, context, held.text);
    }
    HeldMessages.clear();
}

// The line when no platform Qt tries can open a window, or empty, probing each display to the
// depth given. connected, when given, tells whether a display's socket took the connection.
QString Unusable(const DisplayCheck &check, ProbeDepth depth, bool *connected) {
    const bool chosen = !check.platformOption.isEmpty() || Set("QT_QPA_PLATFORM");
    bool x11Unset = false;
    bool waylandUnset = false;
    QString refusal;
    for (const Platform platform : PlatformsTried(check.platformOption)) {
        ProbeOutcome outcome{ProbeOutcome::Kind::Answered, {}};
        if (platform == Platform::Other) {
            return {};
        }
        QString display;
        if (platform == Platform::X11) {
            display = check.displayOption.isEmpty() ? qEnvironmentVariable("DISPLAY")
                                                    : check.displayOption;
            if (display.isEmpty()) {
                x11Unset = true;
                continue;
            }
            outcome = ProbeXDisplay(display, check.deadline, depth);
        } else {
            // Qt takes over a connected descriptor, which a check cannot share.
            if (Set("WAYLAND_SOCKET")) {
                return {};
            }
            // Without WAYLAND_DISPLAY the Wayland client library tries "wayland-0" in
            // XDG_RUNTIME_DIR, and Qt tries Wayland by default only in a Wayland session.
            display =
                Set("WAYLAND_DISPLAY") ? qEnvironmentVariable("WAYLAND_DISPLAY") : "wayland-0";
            const QString path =
                QDir::isAbsolutePath(display)
                    ? display
                    : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(display);
            const bool tried = chosen || Set("WAYLAND_DISPLAY") ||
                               qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
            if (!Set("WAYLAND_DISPLAY") && (!tried || !QFileInfo::exists(path))) {
                waylandUnset = true;
                continue;
            }
            outcome = ProbeWaylandDisplay(display, path, check.deadline, depth);
        }
        if (outcome.kind == ProbeOutcome::Kind::Connected && connected != nullptr) {
            *connected = true;
        }
        if (outcome.kind == ProbeOutcome::Kind::Answered ||
            outcome.kind == ProbeOutcome::Kind::Connected) {
            return {};
        }
        // Qt would wait for ever on a silent display; a refused one makes it try the next.
        if (outcome.kind == ProbeOutcome::Kind::Silent) {
            return CannotOpenWindow(outcome.reason);
        }
        if (refusal.isEmpty()) {
            refusal = outcome.reason;
        }
    }
    if (!refusal.isEmpty()) {
        return CannotOpenWindow(refusal);
    }
    const char *unset =
        x11Unset && waylandUnset
            ? QT_TRANSLATE_NOOP("CommandLine", "DISPLAY and WAYLAND_DISPLAY are not set")
        : x11Unset ? QT_TRANSLATE_NOOP("CommandLine", "DISPLAY is not set")
                   : QT_TRANSLATE_NOOP("CommandLine", "WAYLAND_DISPLAY is not set");
    //: %1: which of the variables naming a display are not set
    return CannotOpenWindow(
        CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "no display (%1); run it in a desktop "
                                                         "session, or give --print with a colour"))
            .arg(CommandLineText(unset)));
}

} // namespace

DisplayCheck CheckDisplay(const QString &platformOption, const QString &displayOption) {
    DisplayCheck check{platformOption, displayOption, {}, false, AnswerDeadline()};
    check.unusable = Unusable(check, ProbeDepth::Socket, &check.connected);
    return check;
}

QString CannotOpenWindow(const QString &reason) {
    return TerminalLine(
        CommandLineText(QT_TRANSLATE_NOOP("CommandLine", "cannot open a window: %1")).arg(reason));
}

StartupFailureGuard::StartupFailureGuard(const DisplayCheck &check) {
    Guarded = &check;
    HoldStandardError();
    if (check.connected) {
        Watching.start(check);
    }
    PreviousHandler = qInstallMessageHandler(EndOnFatal);
}

StartupFailureGuard::~StartupFailureGuard() {
    qInstallMessageHandler(PreviousHandler);
    Watching.stop();
    ReleaseStandardError(true);
    ReplayHeldMessages();
    Guarded = nullptr;
}

} // namespace tinctara
