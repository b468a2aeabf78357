/*
 * Keeps one process-wide stream: every draw goes through Next, which advances the state and the
 * draw count together.
 */
#include "engine/scene/Random.h"

namespace engine {

namespace {
uint64_t g_state = 0x9E3779B97F4A7C15ull;
uint64_t g_draws = 0;
}

void Random::InitState(uint64_t seed)
{
    // Seed 0 restores the starting value of g_state, so it repeats the stream of an unseeded run.
    g_state = seed ^ 0x9E3779B97F4A7C15ull;
    g_draws = 0;
}

uint64_t Random::draws() { return g_draws; }

// splitmix64: tiny, fast and portable.
uint64_t Random::Next()
{
    ++g_draws;
    uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // An empty range returns without drawing, so draws() does not move.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference can overflow int: the full range spans 4294967295.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::value()
{
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 40) / 16777215.f;
}

float Random::Range(float minInclusive, float maxInclusive)
{
    return minInclusive + (maxInclusive - minInclusive) * value();
}

} // namespace engine
