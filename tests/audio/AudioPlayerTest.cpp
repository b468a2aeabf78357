/*
 * Plays clips on a simulated device whose clock moves only when a test calls Advance, so positions
 * and samples can be predicted. Some tests read the position a player reports, with latency,
 * quantum or user offset in the way; others capture the mixed output and compare it sample by
 * sample. The device is set up with its rate, latency, quantum and whether it captures, and each
 * player attaches to it before a clip is set.
 */
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/HeadlessAudioDevice.h"

#include <gtest/gtest.h>

#include "tests/support/Tolerances.h"
#include <cmath>

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioPlayer;
using engine::HeadlessAudioDevice;

namespace {

// The play position is counted in samples and read as seconds in a float: well under one
// sample (23 microseconds).
constexpr float kPositionInSeconds = 1e-5f;

// At 44100 Hz one step is exactly 735 sample frames, the number the expectations below are built
// from.
constexpr double kFrame = 1.0 / 60.0;

// A ramp: frame i holds i / frames on both channels, so every output sample tells
// which clip frame it came from.
AudioClipPtr Ramp(int frames, int rate = 44100, int channels = 2)
{
    auto clip = AudioClip::Create("ramp", frames, channels, rate);
    std::vector<float> data(static_cast<std::size_t>(frames) * channels);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The integer division i / channels gives both channels of a frame the same value.
        data[i] = static_cast<float>(i / channels) / static_cast<float>(frames);
    }
    clip->SetData(data, 0);
    return clip;
}

// A mono clip of one level, for tests that check volume or where sound begins rather than which
// frame plays.
AudioClipPtr Constant(int frames, float value)
{
    auto clip = AudioClip::Create("dc", frames, 1, 44100);
    clip->SetData(std::vector<float>(static_cast<std::size_t>(frames), value), 0);
    return clip;
}

// Both values are in seconds; 0 turns the effect off.
struct ClockCase {
    double latency;
    double quantum;
};

class HeadlessClock : public testing::TestWithParam<ClockCase> { };

// The reported position is what the listener hears: it waits out the latency, moves
// in quantum steps, never goes back, and trails the true position by at most
// latency + quantum.
TEST_P(HeadlessClock, FollowsTheHeardPosition)
{
    const ClockCase c = GetParam();
    HeadlessAudioDevice device({44100, c.latency, c.quantum, false});
    AudioPlayer music(device);
    // Four seconds of clip for two seconds of steps, so the end is never reached and cannot rewind
    // the position.
    music.SetClip(Ramp(44100 * 4));
    music.Play();
    float last = 0.f;
    for (int frame = 1; frame <= 120; ++frame) {
        device.Advance(kFrame);
        const float t = music.time();
        const double truth = frame * kFrame;
        EXPECT_GE(t, last);
        EXPECT_LE(t, truth + zs_test::kMicrosecond);
        // With latency 0.05 and quantum 0.02, the position after 60 steps must lie between 0.93
        // and 1.0 s.
        EXPECT_GE(t, truth - c.latency - c.quantum - zs_test::kMicrosecond);
        if (truth <= c.latency) {
            EXPECT_EQ(t, 0.f) << "position moved before the first frame was heard";
        }
        last = t;
    }
}

// An ideal device, latency alone, a quantum of 1024 frames (about 23 ms) alone, then both
// together.
INSTANTIATE_TEST_SUITE_P(Devices, HeadlessClock,
                         testing::Values(ClockCase{0.0, 0.0}, ClockCase{0.1, 0.0}, ClockCase{0.0, 1024.0 / 44100},
                                         ClockCase{0.05, 0.02}));

TEST(AudioPlayer, ExactPositionWithoutLatency)
{
    HeadlessAudioDevice device;
    AudioPlayer music(device);
    music.SetClip(Ramp(44100 * 2));
    music.Play();
    for (int i = 0; i < 30; ++i) {
        device.Advance(kFrame);
    }
    // 30 steps of 735 frames, with no rounding allowed to build up.
    EXPECT_DOUBLE_EQ(music.timeFrames(), 22050.0);
    EXPECT_TRUE(music.isPlaying());
}

// A seek is sample-exact: the next mixed frame is the clip frame asked for.
TEST(AudioPlayer, SeekMixesFromTheExactFrame)
{
    HeadlessAudioDevice device({44100, 0.0, 0.0, true});
    AudioPlayer music(device);
    const auto clip = Ramp(44100);
    music.SetClip(clip);
    music.Play();
    device.Advance(kFrame);
    music.SetTimeFrames(30000);
    // Without latency the seek shows at once, before anything more is mixed.
    EXPECT_DOUBLE_EQ(music.timeFrames(), 30000.0);
    device.Advance(kFrame);
    const auto out = device.captured();
    // Compared with the clip's own samples, not the ramp's formula, because the clip stores them
    // as 16-bit values.
    const auto samples = clip->ToFloats();
    // 735 frames, two channels, two steps.
    ASSERT_EQ(out.size(), 735u * 2 * 2);
    // The left sample of the last frame before the seek, clip frame 734. The next output frame
    // must already be clip frame 30000, with no blend or gap, and the step ends on the right
    // sample of frame 30734.
    EXPECT_FLOAT_EQ(out[735 * 2 - 2], samples[734 * 2]);
    EXPECT_FLOAT_EQ(out[735 * 2], samples[30000 * 2]);
    EXPECT_FLOAT_EQ(out.back(), samples[(30000 + 734) * 2 + 1]);
}

// A time before 0 is a lead-in: silence, the position running up to 0, and the clip's first
// frame mixed exactly when it gets there.
TEST(AudioPlayer, ALeadInPlaysSilenceUntilTheClipBegins)
{
    HeadlessAudioDevice device({44100, 0.0, 0.0, true});
    AudioPlayer music(device);
    auto clip = Constant(44100, 0.5f);
    music.SetClip(clip);
    music.SetTimeFrames(-1000.0);
    music.Play();
    EXPECT_DOUBLE_EQ(music.timeFrames(), -1000.0);
    device.Advance(kFrame);
    // 735 frames into a lead-in of 1000 leaves -265. The next step crosses 0 and ends at 470, so
    // the clip has to begin in the middle of a mixed block.
    EXPECT_DOUBLE_EQ(music.timeFrames(), 735.0 - 1000.0);
    EXPECT_LT(music.time(), 0.f);
    device.Advance(kFrame);
    EXPECT_DOUBLE_EQ(music.timeFrames(), 2 * 735.0 - 1000.0);
    const auto out = device.captured();
    ASSERT_EQ(out.size(), 735u * 2 * 2);
    // Output is stereo, so frame 999 starts at index 999 * 2.
    EXPECT_EQ(out[999 * 2], 0.f) << "the last frame of the lead-in is silent";
    EXPECT_EQ(out[1000 * 2], 0.5f) << "the clip begins at 0";
    EXPECT_EQ(out.back(), 0.5f);
}

TEST(AudioPlayer, PauseHoldsPlayResumesStopRewinds)
{
    HeadlessAudioDevice device({44100, 0.05, 0.0, false});
    AudioPlayer music(device);
    music.SetClip(Ramp(44100 * 4));
    music.Play();
    for (int i = 0; i < 60; ++i) {
        device.Advance(kFrame);
    }
    const float heard = music.time();
    // 60 steps are 1 s, less the 0.05 s of latency.
    EXPECT_NEAR(heard, 0.95f, zs_test::kFloatAfterSteps);
    music.Pause();
    // Half a second passes while paused and must not be added when play resumes.
    device.Advance(0.5);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.time(), heard);
    music.Play();
    // Resuming waits out the latency again: these 0.05 s are used up by it, and only the 0.25 s
    // after them move the position.
    device.Advance(0.05);
    EXPECT_FLOAT_EQ(music.time(), heard) << "resumed sound is not heard before the latency";
    device.Advance(0.25);
    EXPECT_NEAR(music.time(), heard + 0.25f, zs_test::kFloatAfterSteps);
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.time(), 0.f);
}

TEST(AudioPlayer, PlayingPastTheEndStopsAndRewinds)
{
    HeadlessAudioDevice device;
    AudioPlayer music(device);
    // 4410 frames are exactly six steps. Five steps reach frame 3675 and the sixth lands on the
    // end, which already counts as finished.
    music.SetClip(Ramp(4410));
    music.Play();
    for (int i = 0; i < 5; ++i) {
        device.Advance(kFrame);
    }
    EXPECT_TRUE(music.isPlaying());
    device.Advance(kFrame);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.time(), 0.f);
}

TEST(AudioPlayer, ClipRateDifferentFromTheMixerKeepsClipTime)
{
    HeadlessAudioDevice device({48000, 0.0, 0.0, false});
    AudioPlayer music(device);
    // A two-second clip at 22050 Hz on a 48000 Hz mixer. After 1.5 s, 72000 frames are mixed but
    // only 33075 clip frames are used; the position must follow the clip. The further 0.6 s pass
    // its end at 2 s.
    music.SetClip(Ramp(22050 * 2, 22050));
    music.Play();
    device.Advance(1.5);
    EXPECT_NEAR(music.time(), 1.5f, kPositionInSeconds);
    device.Advance(0.6);
    EXPECT_FALSE(music.isPlaying());
}

// One-shots add to the music at the source volume times their scale and end by
// themselves; the music plays on.
TEST(AudioPlayer, OneShotsMixOverTheMusic)
{
    HeadlessAudioDevice device({44100, 0.0, 0.0, true});
    AudioPlayer music(device);
    AudioPlayer sounds(device);
    music.SetClip(Constant(44100, 0.25f));
    music.SetVolume(0.4f);
    music.Play();
    sounds.SetVolume(0.5f);
    sounds.PlayOneShot(Constant(100, 0.5f), 0.7f);
    device.Advance(kFrame);
    const auto out = device.captured();
    // The music gives 0.1 and the one-shot 0.175, so 0.275 in all.
    EXPECT_FLOAT_EQ(out[0], 0.25f * 0.4f + 0.5f * 0.5f * 0.7f);
    // Index 200 is stereo frame 100, the first one after the 100-frame one-shot has ended.
    EXPECT_FLOAT_EQ(out[200], 0.25f * 0.4f);
    EXPECT_TRUE(music.isPlaying());
}

TEST(AudioPlayer, UserOffsetDelaysTheHeardPosition)
{
    HeadlessAudioDevice device;
    device.SetUserOffset(0.1);
    AudioPlayer music(device);
    music.SetClip(Ramp(44100 * 2));
    music.Play();
    // The offset acts like latency on a device that has none: the first 0.1 s is used up by it,
    // and after 0.5 s the position reads 0.4.
    device.Advance(0.1);
    EXPECT_EQ(music.time(), 0.f);
    device.Advance(0.4);
    EXPECT_NEAR(music.time(), 0.4f, kPositionInSeconds);
}

TEST(AudioPlayer, NoClipIsSilentAndStill)
{
    HeadlessAudioDevice device;
    AudioPlayer music(device);
    music.Play();
    // Without a clip there is nothing to seek in, so the position must stay at 0 rather than keep
    // the 3 s.
    music.SetTime(3.f);
    device.Advance(kFrame);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(music.time(), 0.f);
}

} // namespace
