#include "Settings.h"

#include <QCoreApplication>
#include <QSettings>

namespace tinctara {
namespace {

// main names the application only; QSettings refuses to write without an organisation, so the
// application's name stands for both: ~/.config/tinctara/tinctara.conf.
QString Organisation() {
    return QCoreApplication::organizationName().isEmpty() ? QCoreApplication::applicationName()
                                                          : QCoreApplication::organizationName();
}

} // namespace

QVariant StoredSetting(const char *key) {
    const QSettings settings(Organisation(), QCoreApplication::applicationName());
    return settings.value(key);
}

void StoreSetting(const char *key, const QVariant &value) {
    QSettings settings(Organisation(), QCoreApplication::applicationName());
    settings.setValue(key, value);
}

} // namespace tinctara
