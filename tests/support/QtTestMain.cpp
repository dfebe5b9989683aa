#include "SealedFolders.h"

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>

#include <gtest/gtest.h>

// GoogleTest's main for the parts' Qt tests: the pickers answer through the event loop and the
// windows need a window system, offscreen unless the caller chose one; what a window remembers
// goes to the test process's own folders.
int main(int argc, char *argv[]) {
    const tinctara::test::SealedFolders sealed;
    // The session bus a test script started for the test, the accessibility bus on it.
    if (const QByteArray bus = qgetenv("TINCTARA_TEST_SESSION_BUS"); !bus.isEmpty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName("tinctara-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
