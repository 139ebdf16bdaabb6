#pragma once
/// Platform unit for model code (platform_base): plain C++, no Qt.
/// Fast pseudo-random generator (xoshiro256**) for the simulations: uniform reals in
/// [0,1) and unbiased uniform integers. Seeds come from a clock or from the caller,
/// so tests can be deterministic. No Qt type in this header.

#include <cstdint>
#include <functional>

namespace plat {

/// A seed from the high-resolution clock.
std::uint64_t ClockSeed();

class Random {
public:
    explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Reseed(seed); }

    void Reseed(std::uint64_t seed);

    std::uint64_t Next64()
    {
        const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    /// Uniform in [0,1), 53 random bits.
    double NextReal() { return static_cast<double>(Next64() >> 11) * 0x1.0p-53; }

    /// Uniform in 0..n-1 without bias (n > 0).
    int NextInt(int n)
    {
        const std::uint64_t range = static_cast<std::uint64_t>(n);
        // Lemire's multiply-and-reject on 32-bit draws.
        std::uint64_t m = (Next64() >> 32) * range;
        std::uint32_t low = static_cast<std::uint32_t>(m);
        if (low < range) {
            const std::uint32_t threshold = static_cast<std::uint32_t>(-static_cast<std::uint32_t>(range)) %
                                            static_cast<std::uint32_t>(range);
            while (low < threshold) {
                m = (Next64() >> 32) * range;
                low = static_cast<std::uint32_t>(m);
            }
        }
        return static_cast<int>(m >> 32);
    }

private:
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t s_[4]{};
};

/// Where re-seeding takes its seeds from: the clock in the programs, a fixed
/// sequence in tests.
using SeedSource = std::function<std::uint64_t()>;

} // namespace plat
