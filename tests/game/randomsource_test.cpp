// Tests: the random numbers the code is drawn from.
#include "game/randomsource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace pegvault;

namespace {

TEST(ClockRandomSource, StaysBelowOneAndDiffersBetweenReseeds)
{
    EXPECT_EQ(ClockRandomSource::fromBits(0), 0.0);
    EXPECT_LT(ClockRandomSource::fromBits(~std::uint64_t{0}), 1.0);

    ClockRandomSource random;
    std::vector<double> first;
    first.reserve(4);
    for (int i = 0; i < 4; ++i) {
        first.push_back(random.next());
    }
    random.reseed();
    std::vector<double> second;
    second.reserve(4);
    for (int i = 0; i < 4; ++i) {
        second.push_back(random.next());
    }
    EXPECT_NE(first, second) << "two re-seeds in quick succession give two streams";
    for (const double value : first) {
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
}

} // namespace
