#include "engine/audio/HeardClockFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using engine::HeardClockFilter;

namespace {

constexpr double kRate = 44100.0;
constexpr double kChunk = 1024.0;

// Callbacks come late by a random 0-4 ms each, on a device that runs at its nominal
// pace or a little fast; every frame count reported is exact. The smoothed clock
// spreads far less around the true line than the reports do, and finds the pace.
TEST(HeardClockFilter, SmoothsUnevenCallbacks)
{
    for (const double pace : {1.0, 1.005}) {
        const double rate = kRate * pace;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> late(0.0, 0.004);
        HeardClockFilter filter;
        double lowest = 1e9, highest = -1e9;
        for (int k = 1; k <= 800; ++k) {
            const double due = k * kChunk / rate;
            filter.Callback(due + late(random), k * kChunk, kChunk, kRate);
            for (double f = 0.1; k >= 400 && f < 1.0; f += 0.2) {
                const double t = due + f * kChunk / rate;
                const double errorMs = (t * rate - filter.At(t)) / rate * 1000.0;
                lowest = std::min(lowest, errorMs);
                highest = std::max(highest, errorMs);
            }
        }
        EXPECT_LT(highest - lowest, 2.0) << pace;
        constexpr double kRateShare = 0.002; // the rate it settles on: within 0.2 % under the jitter
        EXPECT_NEAR(filter.rate(), rate, rate * kRateShare) << pace;
    }
}

// A device that runs 0.7 % fast of its nominal rate and, now and then, calls back a few
// ms late and never makes the time up (SDL's dummy driver on a busy machine): the clock
// does not stop while a callback is late, keeps a steady pace from frame to frame, and
// stays within a few ms of the device.
TEST(HeardClockFilter, KeepsASteadyPaceWhenCallbacksComeLate)
{
    HeardClockFilter::Tuning tuning;
    tuning.headroom = 2.0;
    HeardClockFilter filter(tuning);
    const double period = kChunk / (kRate * 1.007);
    double due = 0.0, previous = 0.0, largestStep = 0.0, smallestStep = 1e9, farthestMs = 0.0;
    for (int k = 1; k <= 400; ++k) {
        due += period + (k % 37 == 0 ? 0.004 : 0.0);
        filter.Callback(due, k * kChunk, kChunk, kRate);
        for (int step = 1; step <= 23 && k >= 20; ++step) {
            const double t = due + step * 0.001;
            const double heard = filter.At(t);
            if (step > 1) {
                largestStep = std::max(largestStep, heard - previous);
                smallestStep = std::min(smallestStep, heard - previous);
            }
            previous = heard;
            farthestMs = std::max(farthestMs, std::fabs(heard - (k + step * 0.001 / period) * kChunk) / kRate * 1000.0);
        }
    }
    EXPECT_GT(smallestStep, 0.98 * kRate * 1.007 * 0.001) << "the clock held still or slowed down";
    EXPECT_LT(largestStep, 1.02 * kRate * 1.007 * 0.001);
    EXPECT_LT(farthestMs, 10.0);
}

TEST(HeardClockFilter, NeverPassesWhatWasDeliveredAndRestartsAfterAStall)
{
    HeardClockFilter filter;
    EXPECT_EQ(filter.At(1.0), 0.0);
    filter.Callback(1.0, 1000.0, kChunk, kRate);
    EXPECT_DOUBLE_EQ(filter.At(1.0), 1000.0);
    EXPECT_DOUBLE_EQ(filter.At(5.0), 1000.0 + kChunk) << "a device that stops calling back is not run ahead of";
    // The device stalled and came back much later: the clock restarts from the report.
    filter.Callback(5.0, 3000.0, kChunk, kRate);
    EXPECT_DOUBLE_EQ(filter.At(5.0), 3000.0);
}

} // namespace
