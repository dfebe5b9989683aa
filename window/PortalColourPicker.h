#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace tinctara {

class Form1;

// Picks a colour where the program may not read the screen (native Wayland): the desktop
// portal's Screenshot.PickColor lets the user pick and sends the colour back. A portal that
// does not take the request within the timeout, or fails it, gets a message; the user's own
// picking, however long, is waited for without blocking anything.
class PortalColourPicker : public QObject {
    Q_OBJECT
public:
    static constexpr int AnswerTimeoutMs = 3000;

    // The picker lives until the portal's response, or its failure, has been taken.
    static void start(Form1 &window, const QDBusConnection &bus = QDBusConnection::sessionBus());

private slots:
    // Named by its signature: QtDBus connects a bus signal to a slot only that way.
    void takeResponse(uint response, const QVariantMap &results);

private:
    PortalColourPicker(Form1 &window, const QDBusConnection &bus);
    void ask();
    void takeHandle(QDBusPendingCallWatcher *call);
    void listenTo(const QString &requestPath);
    void fail();
    void finish();

    QPointer<Form1> window_;
    QDBusConnection bus_;
    QString requestPath_;
};

} // namespace tinctara
