#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"
#include "tests/support/Tolerances.h"

using engine::FramePacer;

// Times are given by the test: nothing here waits or reads a clock.
TEST(FramePacer, SleepsTheRestOfThePeriodAndKeepsTheCadence)
{
    FramePacer pacer(50); // 20 ms frames
    struct Step {
        double start, done, sleep;
    };
    const Step steps[] = {
        {0.000, 0.005, 0.015}, {0.019, 0.024, 0.016}, // woke 1 ms early: the next deadline stays at 40 ms
        {0.040, 0.058, 0.002}, {0.060, 0.085, 0.000}, // ran over: no sleep
        {0.085, 0.090, 0.010}, // only 5 ms late: still on the 20 ms grid
        {0.300, 0.301, 0.019}, // after a stall the grid starts again
    };
    for (const Step& s : steps) {
        pacer.BeginFrame(s.start);
        EXPECT_NEAR(pacer.SleepAfterFrame(s.done), s.sleep, zs_test::kDoubleNearExact) << s.start;
    }
    EXPECT_NEAR(pacer.lastFrameTime(), 0.215, zs_test::kDoubleNearExact);
}

TEST(FramePacer, FirstFrameTimeIsOnePeriodAndBadRatesAreClamped)
{
    FramePacer pacer(60);
    EXPECT_NEAR(pacer.lastFrameTime(), 1.0 / 60.0, zs_test::kDoubleExact);
    EXPECT_EQ(pacer.SleepAfterFrame(1.0), 0.0);
    EXPECT_EQ(FramePacer(0).period(), 1.0);
}
