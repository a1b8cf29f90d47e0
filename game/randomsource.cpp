// The random numbers the code is drawn from.
#include "randomsource.h"

#include <chrono>

namespace pegvault {

ClockRandomSource::ClockRandomSource() { seedFromClock(); }

void ClockRandomSource::reseed() { seedFromClock(); }

void ClockRandomSource::seedFromClock()
{
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32U), m_device(),
                       m_device()};
    m_engine.seed(seed);
}

double ClockRandomSource::next() { return fromBits(m_engine()); }

double ClockRandomSource::fromBits(std::uint64_t bits)
{
    constexpr int MantissaBits = 53;
    constexpr double Scale = 1.0 / static_cast<double>(std::uint64_t{1} << MantissaBits);
    return static_cast<double>(bits >> (64 - MantissaBits)) * Scale;
}

} // namespace pegvault
