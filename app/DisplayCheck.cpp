#include "DisplayCheck.h"

#include "CommandLine.h"
#include "window/Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tinctara {
namespace {

bool Set(const char *variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

bool X11Reachable() {
    return Set("DISPLAY");
}

// Without WAYLAND_DISPLAY the Wayland client library tries "wayland-0" in XDG_RUNTIME_DIR.
bool WaylandReachable() {
    return Set("WAYLAND_DISPLAY") || Set("WAYLAND_SOCKET") ||
           (Set("XDG_RUNTIME_DIR") &&
            QFileInfo::exists(QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath("wayland-0")));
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
    const QByteArray line = CannotOpenWindow(reason.section(QLatin1Char('\n'), 0, 0)).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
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

QString MissingDisplay(const QString &platformOption) {
    const QString requested =
        platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    // Qt tries a list "first;second" in turn; each name may carry ":options".
    bool x11 = requested.isEmpty();
    bool wayland = requested.isEmpty();
    for (const QString &entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb")) {
            x11 = true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            wayland = true;
        } else {
            return {};
        }
    }
    if ((x11 && X11Reachable()) || (wayland && WaylandReachable())) {
        return {};
    }
    const QString unset = x11 && wayland ? "DISPLAY and WAYLAND_DISPLAY are not set"
                          : x11          ? "DISPLAY is not set"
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
