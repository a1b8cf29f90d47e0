// Tests: a short soak, run with the others.
#include "tests/soak/soakdriver.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

using namespace pegvault::soak;

constexpr std::int64_t Events = 50'000;

// PEGVAULT_SOAK_SEED plays another seed.
std::uint64_t chosenSeed()
{
    bool ok = false;
    const qulonglong seed = qgetenv("PEGVAULT_SOAK_SEED").toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

TEST(Soak, RandomPlayKeepsTheBoardWhole)
{
    const std::uint64_t seed = chosenSeed();
    Soak soak(seed);
    const auto violation = soak.run(Events);
    ASSERT_FALSE(violation.has_value()) << describe(*violation);

    const Totals& totals = soak.counts();
    EXPECT_EQ(totals.events, Events);
    EXPECT_GT(totals.wins, 0) << summary(seed, totals);
    EXPECT_GT(totals.losses, 0) << summary(seed, totals);
    EXPECT_GT(totals.peeks, 0) << summary(seed, totals);
}

} // namespace
