#pragma once

#include "ColourPicker.h"

#include <QDBusConnection>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace tinctara {

class PortalRequest;

// Picks a colour where the program may not read the screen (native Wayland): the desktop
// portal's Screenshot.PickColor lets the user pick and sends the colour back. A portal that
// does not take the request within the timeout, or fails it, fails the pick; the user's own
// picking, however long, is waited for without blocking anything.
class PortalColourPicker : public ColourPicker {
    Q_OBJECT
public:
    static constexpr int AnswerTimeoutMs = 3000;

    PortalColourPicker(const QDBusConnection &bus, QObject *parent);

    void start() override;

private:
    void takeHandle(QDBusPendingCallWatcher *call);
    void listenTo(const QString &requestPath);
    void takeResponse(uint response, const QVariantMap &results);
    void fail(PickFailure reason);
    // Marks the pick ended and lets the picker go, before the pick's end is told.
    void finish();

    QDBusConnection bus_;
    PortalRequest *request_ = nullptr;
    bool ended_ = false;
};

} // namespace tinctara
