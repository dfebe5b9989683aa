#include "WindowGeometry.h"

#include <QCoreApplication>
#include <QSettings>
#include <QWidget>

namespace tinctara {
namespace {

// main names the application only; QSettings refuses to write without an organisation, so the
// application's name stands for both: ~/.config/tinctara/tinctara.conf.
QString Organisation() {
    return QCoreApplication::organizationName().isEmpty() ? QCoreApplication::applicationName()
                                                          : QCoreApplication::organizationName();
}

} // namespace

void RestoreWindowGeometry(QWidget &window, const char *key) {
    const QSettings settings(Organisation(), QCoreApplication::applicationName());
    window.restoreGeometry(settings.value(key).toByteArray());
}

void SaveWindowGeometry(const QWidget &window, const char *key) {
    QSettings settings(Organisation(), QCoreApplication::applicationName());
    settings.setValue(key, window.saveGeometry());
}

} // namespace tinctara
