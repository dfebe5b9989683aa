#include "SealedFolders.h"

#include <QApplication>
#include <QByteArray>

#include <gtest/gtest.h>

// The pickers answer through the event loop: the bus's replies and signals need an application,
// and the magnifier a window system, offscreen unless the caller chose one.
int main(int argc, char *argv[]) {
    const tinctara::test::SealedFolders sealed;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
