// The random numbers the code is drawn from.
#pragma once

#include <cstdint>
#include <random>

namespace pegvault {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    /* 0 <= result < 1 */
    virtual double next() = 0;
};

// Seeded from a high-resolution clock mixed with std::random_device, so two
// games started within one clock tick still draw different codes.
class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource();
    void reseed() override;
    double next() override;

    /* 0 <= result < 1 for every bit pattern */
    static double fromBits(std::uint64_t bits);

private:
    void seedFromClock();

    std::mt19937_64 m_engine;
    std::random_device m_device;
};

} // namespace pegvault
