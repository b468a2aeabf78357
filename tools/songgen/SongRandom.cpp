/*
 * Produces repeatable pseudo-random numbers from one 64-bit state that each draw advances.
 */
#include "tools/songgen/SongRandom.h"

std::uint64_t SongRandom::Next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// An empty range returns low without drawing, so the state does not advance.
int SongRandom::Range(int low, int high)
{
    if (high <= low) {
        return low;
    }
    const auto span = static_cast<std::uint64_t>(high - low);
    return low + static_cast<int>(Next() % span);
}

// The top 53 bits are scaled to [0, 1), so probability 1 always succeeds and 0 never does.
bool SongRandom::Chance(double probability) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < probability; }
