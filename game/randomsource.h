#pragma once

#include <cstdint>
#include <random>

namespace pegvault {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    /* 0 <= result < 1 */
    virtual double Next() = 0;
};

// Seeded from a high-resolution clock mixed with std::random_device, so two
// games started within one clock tick still draw different codes.
class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource();
    void Reseed() override;
    double Next() override;

    /* 0 <= result < 1 for every bit pattern */
    static double FromBits(std::uint64_t bits);

private:
    void SeedFromClock();

    std::mt19937_64 m_engine;
    std::random_device m_device;
};

} // namespace pegvault
