#include "platform/Random.h"

#include <chrono>

namespace plat {

std::uint64_t ClockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void Random::Reseed(std::uint64_t seed)
{
    // splitmix64 spreads any seed, even 0, over the whole state.
    for (auto& s : s_) {
        seed += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        s = z ^ (z >> 31);
    }
}

} // namespace plat
