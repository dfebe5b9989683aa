#include "ApplicationIdentity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace tinctara {

void IdentifyApplication() {
    QGuiApplication::setDesktopFileName(TINCTARA_APP_ID);
    QIcon builtIn;
    for (const QString &size : QDir(":/icon").entryList(QDir::Files)) {
        builtIn.addFile(":/icon/" + size);
    }
    QGuiApplication::setWindowIcon(QIcon::fromTheme(TINCTARA_APP_ID, builtIn));
}

} // namespace tinctara
