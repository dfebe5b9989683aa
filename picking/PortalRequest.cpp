/*
 * Binds QtDBus's generic interface to one request object under the portal's bus name.
 */
#include "PortalRequest.h"

namespace tinctara {

PortalRequest::PortalRequest(const QString &path, const QDBusConnection &bus, QObject *parent)
    : QDBusAbstractInterface(PortalService, path, "org.freedesktop.portal.Request", bus, parent) {}

} // namespace tinctara
