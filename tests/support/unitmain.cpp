// The main of the unit tests.
#include "tests/support/testenvironment.h"

#include <gtest/gtest.h>

// The main of every unit test program: gtest's own, with what each test
// prints bounded.
int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    pegvault::testing::boundTestOutput();
    return RUN_ALL_TESTS();
}
