#include "ToneEncoder.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Mp3Decoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::AudioClipPtr;
using engine::AudioMixer;
using engine::Mp3Decoder;

namespace {

// A tone that changes all the time, so that a frame taken from the wrong place shows.
std::vector<std::uint8_t> Sweep(int rate, int channels, int frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] =
                0.4f * std::sin(6.2831853f * (220.f + 900.f * t + 110.f * static_cast<float>(c)) * t);
    }
    return EncodeMp3(samples, rate, channels);
}

struct Move {
    double seekTo; // below 0: play on from where the last block ended
    int frames;
};

// What a mixer at `mixRate` makes of the clip over the blocks and seeks given.
std::vector<float> Played(const AudioClipPtr& clip, int mixRate, const std::vector<Move>& moves)
{
    AudioMixer mixer(mixRate);
    const int voice = mixer.AddVoice(clip, 1, 1.f, false);
    mixer.SetPlaying(voice, true);
    std::vector<float> out;
    for (const Move& m : moves) {
        if (m.seekTo > -1e8) {
            mixer.SetCursor(voice, m.seekTo);
            mixer.SetPlaying(voice, true);
        }
        std::vector<float> block(static_cast<std::size_t>(m.frames) * 2);
        mixer.Render(block.data(), m.frames);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

constexpr double kOn = -1e9;

struct StreamCase {
    int rate, channels, mixRate;
};

class StreamedClip : public testing::TestWithParam<StreamCase> { };

// Played streamed, a song sounds exactly as played whole, to the last bit: playing on in
// blocks of every size, seeking back and forth and past the end, and through a lead-in.
TEST_P(StreamedClip, PlaysTheSameSamplesAsTheWholeClip)
{
    const StreamCase c = GetParam();
    const int frames = 12 * c.rate;
    const auto mp3 = Sweep(c.rate, c.channels, frames);
    std::string error;
    const auto whole = Mp3Decoder::Decode(mp3, "sweep", &error);
    ASSERT_TRUE(whole) << error;
    const auto streamed = Mp3Decoder::Stream(mp3, "sweep", &error);
    ASSERT_TRUE(streamed) << error;
    ASSERT_TRUE(streamed->streamed());
    EXPECT_EQ(streamed->samples(), whole->samples());
    EXPECT_EQ(streamed->frequency(), whole->frequency());
    EXPECT_EQ(streamed->channels(), whole->channels());
    EXPECT_LT(streamed->heldBytes() * 4, whole->heldBytes());

    // Steps back within the last seconds played, jumps far ahead and far back, past the end.
    const double f = frames;
    const std::vector<Move> moves{{kOn, 512},
                                  {kOn, 1},
                                  {kOn, 4096},
                                  {kOn, 333},
                                  {20000.5, 700},
                                  {1000.0, 1024},
                                  {kOn, 2048},
                                  {-300.0, 1024},
                                  {kOn, 256},
                                  {0.8 * f, 2048},
                                  {0.8 * f - 30000.25, 4096},
                                  {0.3 * f, 1024},
                                  {f - 100.0, 512},
                                  {0.0, 8192}};
    EXPECT_EQ(Played(streamed, c.mixRate, moves), Played(whole, c.mixRate, moves));
    // Read on the side (analysis) while the mixer holds its own place.
    EXPECT_EQ(streamed->ToFloats(), whole->ToFloats());
}

INSTANTIATE_TEST_SUITE_P(Rates, StreamedClip,
                         testing::Values(StreamCase{44100, 2, 44100}, StreamCase{44100, 1, 48000},
                                         StreamCase{48000, 2, 44100}, StreamCase{22050, 2, 44100}));

// A streamed song is checked whole when it loads: what would not decode is refused with the
// same reason as when it is decoded whole.
TEST(StreamedClipLoad, RefusesWhatWouldNotDecodeWithTheSameReason)
{
    const auto good = EncodeTone(ToneShape{44100, 2, 44100, 0});
    const auto cut =
        std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    const auto forged = ForgeFrameCount(good, 100000);
    ASSERT_FALSE(forged.empty());
    for (const auto& bad : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(4000, 0x55), cut, forged}) {
        std::string wholeError, streamError;
        EXPECT_FALSE(Mp3Decoder::Decode(bad, "bad", &wholeError));
        EXPECT_FALSE(Mp3Decoder::Stream(bad, "bad", &streamError));
        EXPECT_FALSE(streamError.empty());
        EXPECT_EQ(streamError, wholeError);
    }
}

} // namespace
