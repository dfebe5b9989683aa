#include "PortalColourPicker.h"

#include "PortalRequest.h"

#include <QColor>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <iterator>
#include <optional>

namespace tinctara {
namespace {

const QString PortalPath = "/org/freedesktop/portal/desktop";

// The response codes of a portal request.
constexpr uint Picked = 0;
constexpr uint CancelledByUser = 1;

// The results carry the colour as three doubles from 0 to 1.
std::optional<QColor> PickedColour(const QVariantMap &results) {
    const QVariant value = results.value("color");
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
    if (!std::all_of(std::begin(rgb), std::end(rgb), [](double c) { return c >= 0 && c <= 1; })) {
        return std::nullopt;
    }
    return QColor::fromRgbF(static_cast<float>(rgb[0]), static_cast<float>(rgb[1]),
                            static_cast<float>(rgb[2]));
}

} // namespace

PortalColourPicker::PortalColourPicker(const QDBusConnection &bus, QObject *parent)
    : ColourPicker(parent), bus_(bus) {}

void PortalColourPicker::start() {
    if (!bus_.isConnected()) {
        fail(PickFailure::NoPortal);
        return;
    }
    // The portal names the request after the caller and this token. Listening there before
    // asking means a response cannot slip past in between.
    static int requests = 0;
    const QString token = QString("tinctara%1").arg(++requests);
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
    // A portal may respond before it replies; the pick has ended then, and nothing follows.
    if (ended_) {
        return;
    }
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (reply.isError()) {
        const QDBusError::ErrorType error = reply.error().type();
        fail(error == QDBusError::NoReply || error == QDBusError::Timeout ? PickFailure::NoAnswer
                                                                          : PickFailure::NoPortal);
        return;
    }
    // Older portals chose the request's path themselves.
    if (reply.value().path() != request_->path()) {
        listenTo(reply.value().path());
    }
}

void PortalColourPicker::listenTo(const QString &requestPath) {
    delete request_;
    request_ = new PortalRequest(requestPath, bus_, this);
    connect(request_, &PortalRequest::Response, this, &PortalColourPicker::takeResponse);
}

void PortalColourPicker::takeResponse(uint response, const QVariantMap &results) {
    // Only the first response counts: a burst must not take a colour after a cancel, nor
    // stack a message for each failure.
    if (ended_) {
        return;
    }
    if (response == CancelledByUser) {
        finish();
        emit cancelled();
        return;
    }
    const std::optional<QColor> colour = response == Picked ? PickedColour(results) : std::nullopt;
    if (!colour) {
        fail(PickFailure::NoColour);
        return;
    }
    finish();
    emit picked(*colour);
}

void PortalColourPicker::fail(PickFailure reason) {
    finish();
    emit failed(reason);
}

void PortalColourPicker::finish() {
    // The request goes with the picker; until then nothing it says counts.
    ended_ = true;
    deleteLater();
}

} // namespace tinctara
