#pragma once

#include <QDBusAbstractInterface>
#include <QVariantMap>

namespace tinctara {

// The bus name the desktop portal owns.
inline constexpr char PortalService[] = "org.freedesktop.portal.Desktop";

// One request the desktop portal works on, at the path it is known by. QtDBus relays the bus
// signal Response to the Qt signal of the same name once something connects to it.
class PortalRequest : public QDBusAbstractInterface {
    Q_OBJECT
public:
    PortalRequest(const QString &path, const QDBusConnection &bus, QObject *parent);

signals:
    // The request's end: a response code and, for a pick, the colour among the results.
    void Response(uint response, const QVariantMap &results);
};

} // namespace tinctara
