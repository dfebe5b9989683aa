#include "DisplayCheck.h"

#include "CommandLine.h"
#include "DisplayProbe.h"
#include "StandardOutput.h"
#include "window/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <vector>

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

// The platform plugin explains a failure in warnings before its fatal message, which ends
// in advice to reinstall: the first warning is the reason, and the rest stays unsaid.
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
    const QString reason = HeldMessages.empty()
                               ? QStringLiteral("the platform plugin did not start")
                               : HeldMessages.front().text;
    WriteErrorLine(CannotOpenWindow(reason.section(QLatin1Char('\n'), 0, 0)));
    // Qt is half set up here: nothing of it may run on the way out.
    std::_Exit(CommandLine::NoWindow);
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

} // namespace

QString UnusableDisplay(const QString &platformOption, const QString &displayOption) {
    const bool chosen = !platformOption.isEmpty() || Set("QT_QPA_PLATFORM");
    bool x11Unset = false;
    bool waylandUnset = false;
    QString refusal;
    for (const Platform platform : PlatformsTried(platformOption)) {
        ProbeOutcome outcome{ProbeOutcome::Kind::Answered, {}};
        if (platform == Platform::Other) {
            return {};
        }
        if (platform == Platform::X11) {
            const QString display =
                displayOption.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayOption;
            if (display.isEmpty()) {
                x11Unset = true;
                continue;
            }
            outcome = ProbeXDisplay(display, AnswerDeadline());
        } else {
            // Qt takes over a connected descriptor, which a check cannot share.
            if (Set("WAYLAND_SOCKET")) {
                return {};
            }
            // Without WAYLAND_DISPLAY the Wayland client library tries "wayland-0" in
            // XDG_RUNTIME_DIR, and Qt tries Wayland by default only in a Wayland session.
            const QString name =
                Set("WAYLAND_DISPLAY") ? qEnvironmentVariable("WAYLAND_DISPLAY") : "wayland-0";
            const QString path = QDir::isAbsolutePath(name)
                                     ? name
                                     : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(name);
            const bool tried = chosen || Set("WAYLAND_DISPLAY") ||
                               qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
            if (!Set("WAYLAND_DISPLAY") && (!tried || !QFileInfo::exists(path))) {
                waylandUnset = true;
                continue;
            }
            outcome = ProbeWaylandDisplay(name, path, AnswerDeadline());
        }
        if (outcome.kind == ProbeOutcome::Kind::Answered) {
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
    const QString unset = x11Unset && waylandUnset ? "DISPLAY and WAYLAND_DISPLAY are not set"
                          : x11Unset               ? "DISPLAY is not set"
                                                   : "WAYLAND_DISPLAY is not set";
    return CannotOpenWindow("no display (" + unset +
                            "); run it in a desktop session, or give --print with a colour");
}

QString CannotOpenWindow(const QString &reason) {
    return TerminalLine("cannot open a window: " + reason);
}

StartupFailureGuard::StartupFailureGuard() {
    PreviousHandler = qInstallMessageHandler(EndOnFatal);
}

StartupFailureGuard::~StartupFailureGuard() {
    qInstallMessageHandler(PreviousHandler);
    ReplayHeldMessages();
}

} // namespace tinctara
