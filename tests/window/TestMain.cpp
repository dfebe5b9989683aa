#include "SealedFolders.h"

#include "desktop/ApplicationIdentity.h"

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace {

QtMessageHandler QtOwnHandler = nullptr;

// The offscreen platform says at every message box and grab that it cannot do what a window
// system does; the tests know, and a replayed soak would drown in it. Everything else is shown.
void LeaveOutOffscreenNotices(QtMsgType type, const QMessageLogContext &context,
                              const QString &message) {
    if (!message.startsWith(QLatin1String("This plugin does not support"))) {
        QtOwnHandler(type, context, message);
    }
}

} // namespace

// The window tests need no display: unless the caller chose a platform, they run offscreen.
// Test discovery runs this binary at build time too, where there may be no display at all.
// What the Samples window remembers goes to a folder of the tests' own.
int main(int argc, char *argv[]) {
    const tinctara::test::SealedFolders sealed;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QStandardPaths::setTestModeEnabled(true);
    QtOwnHandler = qInstallMessageHandler(LeaveOutOffscreenNotices);
    QApplication application(argc, argv);
    // Named to the desktop and given its icon as the program's application is.
    tinctara::IdentifyApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
