#include "SealedFolders.h"

#include <gtest/gtest.h>

// GoogleTest's own main, in folders of the test process's own.
int main(int argc, char *argv[]) {
    const tinctara::test::SealedFolders sealed;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
