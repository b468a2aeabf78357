/*
 * Checks that integer ranges leave out their upper bound while float ranges may reach it, and that
 * the same seed repeats the same draw.
 */
#include "engine/scene/Random.h"
#include <gtest/gtest.h>

using engine::Random;

TEST(RandomTest, BoundsAndSeeding)
{
    Random::InitState(42);
    bool sawMin = false;
    for (int i = 0; i < 10000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
    }
    EXPECT_TRUE(sawMin);
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    int a = Random::Range(0, 1000000);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}
