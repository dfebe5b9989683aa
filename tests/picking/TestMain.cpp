#include <QCoreApplication>

#include <gtest/gtest.h>

// The pickers answer through the event loop: the bus's replies and signals need an application.
int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
