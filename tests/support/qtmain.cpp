// The main of the window tests.
#include "tests/support/testenvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

// The main of every window test program.
int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    pegvault::testing::setUpTestEnvironment(pegvault::testing::TestLanguage::English);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
