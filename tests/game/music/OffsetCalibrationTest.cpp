#include "game/music/OffsetCalibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The median of taps spread 3 ms either way, some dropped as strays: within 2 ms of the delay.
constexpr float kMedianOfTaps = 2.f;

// A scripted player who hears the clicks `delayMs` late taps each one that late, give or
// take 3 ms, misses a beat now and then with a stray tap, and taps one beat twice.
OffsetCalibration TapAlong(float delayMs, unsigned seed)
{
    OffsetCalibration calibration;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> human(-0.003, 0.003);
    for (int c = 0; c < OffsetCalibration::clicks; ++c) {
        double tap = OffsetCalibration::ClickTime(c) + delayMs / 1000.0 + human(random);
        if (c == 5) tap += 0.12; // a stray tap, still within a third of a beat
        if (c == 9) tap += 0.24; // one nearer the next beat than its own
        calibration.AddTap(tap);
        if (c == 12) calibration.AddTap(tap + 0.03); // a double tap
    }
    return calibration;
}

TEST(OffsetCalibration, ScriptedTapsAtAKnownDelayGiveThatDelayBack)
{
    for (float delayMs : {0.f, 35.f, 120.f, -20.f, 160.f}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            const auto measured = TapAlong(delayMs, seed).MeasuredMs();
            ASSERT_TRUE(measured.has_value()) << delayMs;
            EXPECT_NEAR(*measured, delayMs, kMedianOfTaps) << "delay " << delayMs << " seed " << seed;
        }
    }
}

TEST(OffsetCalibration, TheNewOffsetAddsTheMeasuredLatenessToTheOneInForce)
{
    const auto calibration = TapAlong(40.f, 7);
    ASSERT_TRUE(calibration.NewOffsetMs(25.f).has_value());
    EXPECT_NEAR(*calibration.NewOffsetMs(25.f), 65.f, kMedianOfTaps);
}

TEST(OffsetCalibration, TooFewTapsOnTheBeatGiveNoResult)
{
    OffsetCalibration calibration;
    EXPECT_FALSE(calibration.MeasuredMs().has_value()) << "no taps";
    for (int c = 0; c < OffsetCalibration::minTaps - 1; ++c) calibration.AddTap(OffsetCalibration::ClickTime(c));
    EXPECT_FALSE(calibration.MeasuredMs().has_value()) << "one tap short";
    // Taps between the beats are not taken as beats at all.
    for (int c = 0; c < OffsetCalibration::clicks; ++c)
        calibration.AddTap(OffsetCalibration::ClickTime(c) + OffsetCalibration::beatSeconds / 2);
    EXPECT_EQ(calibration.tapCount(), OffsetCalibration::minTaps - 1);
    calibration.Clear();
    EXPECT_EQ(calibration.tapCount(), 0);
}

TEST(OffsetCalibration, EachClickStartsOnItsBeatSample)
{
    const auto track = OffsetCalibration::MakeClickTrack();
    ASSERT_TRUE(track);
    const auto pcm = track->ToFloats();
    for (int c = 0; c < OffsetCalibration::clicks; ++c) {
        const auto beat = static_cast<std::size_t>(std::lround(OffsetCalibration::ClickTime(c) * track->frequency()));
        EXPECT_EQ(pcm[beat - 1], 0.f) << c;
        EXPECT_GT(std::fabs(pcm[beat + 5]), 0.05f) << c;
    }
    EXPECT_GT(track->length(), OffsetCalibration::ClickTime(OffsetCalibration::clicks - 1));
}

} // namespace
