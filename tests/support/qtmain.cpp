// The main of the window tests.
#include "tests/support/platform.h"

#include <QApplication>

#include <gtest/gtest.h>

// The main of every window test program.
int main(int argc, char* argv[])
{
    pegvault::testing::useOffscreenUnlessTold();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
