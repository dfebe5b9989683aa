#include "SealedFolders.h"

#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Offscreen unless the caller chose a platform; the place the window remembers goes to a folder
// of the tests' own, never the user's.
int main(int argc, char *argv[]) {
    const tinctara::test::SealedFolders sealed;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName("tinctara-vision-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
