/*
 * Asks the desktop portal over D-Bus for a colour the user picks and enters it in the window.
 * start creates a picker, and ask subscribes to the Response signal before it sends PickColor. The
 * answer then comes in two parts: takeHandle gets the request's path, and takeResponse gets the
 * signal with the colour. Success, cancellation and failure end in finish, which unsubscribes and
 * schedules the picker's deletion.
 */
#include "PortalColourPicker.h"

#include "ColourEntry.h"
#include "Form1.h"
#include "MessageBox.h"
#include "Texts.h"

#include <QColor>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <iterator>
#include <optional>

namespace tinctara {
namespace {

const QString PortalService = "org.freedesktop.portal.Desktop";
const QString PortalPath = "/org/freedesktop/portal/desktop";
const QString RequestInterface = "org.freedesktop.portal.Request";

// The response codes of a portal request.
constexpr uint Picked = 0;
constexpr uint CancelledByUser = 1;

// The results carry the colour as three doubles from 0 to 1.
std::optional<QColor> PickedColour(const QVariantMap &results) {
    const QVariant value = results.value("color");
    // Results without a colour give an invalid QVariant, whose type differs too, so a missing
    // colour also ends here.
    if (value.userType() != qMetaTypeId<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != "(ddd)") {
        return std::nullopt;
    }
    double rgb[3];
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    // NaN fails both comparisons, so it is refused along with values such as -0.1 or 1.5.
    if (!std::all_of(std::begin(rgb), std::end(rgb), [](double c) { return c >= 0 && c <= 1; })) {
        return std::nullopt;
    }
    return QColor::fromRgbF(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]),
                            static_cast<float>(rgb[2]));
}

} // namespace

PortalColourPicker::PortalColourPicker(Form1 &window, const QDBusConnection &bus)
    : QObject(&window), window_(&window), bus_(bus) {}

void PortalColourPicker::start(Form1 &window, const QDBusConnection &bus) {
    (new PortalColourPicker(window, bus))->ask();
}

void PortalColourPicker::ask() {
    if (!bus_.isConnected()) {
        fail();
        return;
    }
    // The portal names the request after the caller and this token. Listening there before
    // asking means a response cannot slip past in between.
    static int requests = 0;
    const QString token = QString("tinctara%1").arg(++requests);
    // The caller's part is its unique bus name without the leading colon and with dots made
    // underscores: for :1.42 the first request is expected at
    // /org/freedesktop/portal/desktop/request/1_42/tinctara1.
    listenTo(QString("%1/request/%2/%3")
                 .arg(PortalPath, bus_.baseService().mid(1).replace('.', '_'), token));
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, "org.freedesktop.portal.Screenshot", "PickColor");
    call << QString() << QVariantMap{{"handle_token", token}};
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalColourPicker::takeHandle);
}

void PortalColourPicker::takeHandle(QDBusPendingCallWatcher *call) {
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        fail();
        return;
    }
    // Older portals chose the request's path themselves.
    if (reply.value().path() != requestPath_) {
        listenTo(reply.value().path());
    }
}

void PortalColourPicker::listenTo(const QString &requestPath) {
    // An empty path means nothing is subscribed yet; otherwise the old subscription goes first, so
    // that only one path can deliver a response.
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(PortalService, requestPath_, RequestInterface, "Response", this,
                        SLOT(takeResponse(uint, QVariantMap)));
    }
    requestPath_ = requestPath;
    bus_.connect(PortalService, requestPath_, RequestInterface, "Response", this,
                 SLOT(takeResponse(uint, QVariantMap)));
}

void PortalColourPicker::takeResponse(uint response, const QVariantMap &results) {
    if (response == CancelledByUser) {
        finish();
        return;
    }
    // An unknown code and a colour that cannot be read go the same way: both leave picked empty
    // and end in the failure message.
    const std::optional<QColor> picked = response == Picked ? PickedColour(results) : std::nullopt;
    if (!picked) {
        fail();
        return;
    }
    if (window_ != nullptr) {
        EnterColour(*window_, *picked);
    }
    finish();
}

void PortalColourPicker::fail() {
    finish();
    if (window_ != nullptr) {
        ShowMessage(window_, PortalFailureText);
    }
}

void PortalColourPicker::finish() {
    bus_.disconnect(PortalService, requestPath_, RequestInterface, "Response", this,
                    SLOT(takeResponse(uint, QVariantMap)));
    // The deletion waits for the event loop, so fail can still use window_ after this call.
    deleteLater();
}

} // namespace tinctara
