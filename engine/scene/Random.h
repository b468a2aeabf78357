#pragma once
#include <cstdint>

namespace engine {

// The game's random numbers: one seedable stream, same draws on every platform.
// Whole-number draws exclude the upper bound; float draws include both bounds.
class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // A value in [0, 1].
    static float value();
    // How many numbers were drawn since the seed was set: a replay compares it frame by frame.
    static uint64_t draws();

private:
    static uint64_t Next();
};

} // namespace engine
