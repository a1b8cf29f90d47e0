#include "tests/soak/soakdriver.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

using namespace pegvault::soak;

constexpr std::int64_t Events = 50'000;

// PEGVAULT_SOAK_SEED plays another seed.
std::uint64_t Seed()
{
    bool ok = false;
    const qulonglong seed = qgetenv("PEGVAULT_SOAK_SEED").toULongLong(&ok);
    return ok ? seed : DefaultSeed;
}

TEST(Soak, RandomPlayKeepsTheBoardWhole)
{
    const std::uint64_t seed = Seed();
    Soak soak(seed);
    const auto violation = soak.Run(Events);
    ASSERT_FALSE(violation.has_value()) << Describe(*violation);

    const Totals& totals = soak.Counts();
    EXPECT_EQ(totals.events, Events);
    EXPECT_GT(totals.wins, 0) << Summary(seed, totals);
    EXPECT_GT(totals.losses, 0) << Summary(seed, totals);
    EXPECT_GT(totals.peeks, 0) << Summary(seed, totals);
}

} // namespace
