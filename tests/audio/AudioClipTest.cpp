/*
 * Encodes known tones to MP3 in memory, decodes them through AudioClip and compares length, onset
 * and format with what was rendered. Damaged, forged and overlong input must give no clip and an
 * error that names the reason. The last test skips the decoder and checks how a clip stores and
 * returns raw samples.
 */
#include "ToneEncoder.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mp3Decoder.h"
#include "tests/support/ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::AudioClip;

namespace {

// Lengths and onsets are in frames, one sample per channel, so they do not depend on the channel
// count.
struct DecodeCase {
    int rate;
    int channels;
    int frames;
    int onsetFrame;
};

class GaplessDecode : public testing::TestWithParam<DecodeCase> { };

// Gapless decoding gives back exactly the frames that were encoded, with the first
// sound where it was rendered: the encoder's delay and padding are gone.
TEST_P(GaplessDecode, KeepsLengthAndOnsetExact)
{
    const DecodeCase c = GetParam();
    const ToneShape tone{c.rate, c.channels, c.frames, c.onsetFrame};
    std::string error;
    const auto clip = AudioClip::LoadFromBytes(EncodeTone(tone), "tone", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.rate);
    // Sized once from the frames in the file: the PCM never grew by copies.
    EXPECT_LE(clip->pcm().capacity(), clip->pcm().size() + 4u * 1152u * static_cast<unsigned>(c.channels));

    // Both onsets are measured with the same 0.1 threshold. Comparing with onsetFrame instead
    // would count the time the tone needs to reach that level as an error.
    const int onset = FirstOnset(clip->ToFloats(), clip->channels(), 0.1f);
    const int expected = FirstOnset(RenderTone(tone), tone.channels, 0.1f);
    // The tolerance is in frames by integer division: 44 at 44100 Hz, 22 at 22050 Hz.
    EXPECT_NEAR(onset, expected, c.rate / 1000) << "onset off by more than 1 ms";
}

// None of the lengths is a multiple of 1152, so a decoder that kept the padding of the last MP3
// frame would miss the exact count. The last case sounds from frame 0, where an untrimmed encoder
// delay would show.
INSTANTIATE_TEST_SUITE_P(Rates, GaplessDecode,
                         testing::Values(DecodeCase{44100, 2, 44100, 11025}, DecodeCase{44100, 1, 30001, 4410},
                                         DecodeCase{48000, 2, 12345, 1000}, DecodeCase{22050, 1, 5000, 0}));

TEST(AudioClipLoad, FromFileTakesTheFileStemAsName)
{
    // The unnamed stream closes at the end of its statement, so the file is complete before it is
    // loaded.
    const auto path = std::filesystem::path(zs_test::ScratchDir()) / "tone_file.mp3";
    const auto bytes = EncodeTone(ToneShape{44100, 2, 20000, 0});
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    const auto clip = AudioClip::LoadFromFile(path.string(), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tone_file");
    EXPECT_EQ(clip->samples(), 20000);
}

TEST(AudioClipLoad, BadInputGivesAnErrorAndNoClip)
{
    const auto good = EncodeTone(ToneShape{44100, 2, 44100, 0});
    const std::string text = "<html>404 not found</html>";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The cases run from no MP3 data at all to a real file that stops halfway, whose first frames
    // are still good. Half a song must be refused, not returned as a shorter clip.
    const Case cases[] = {
        {"empty", {}},
        {"text", std::vector<std::uint8_t>(text.begin(), text.end())},
        {"zeros", std::vector<std::uint8_t>(8192, 0)},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 10)},
        {"cut in half", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::LoadFromBytes(c.bytes, "song7", &error)) << c.what;
        EXPECT_NE(error.find("Audio clip 'song7' does not decode"), std::string::npos) << c.what << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(AudioClip::LoadFromFile("/nonexistent/song8.mp3", &error));
    EXPECT_NE(error.find("song8"), std::string::npos) << error;
}

// A header that claims about 10^12 samples sizes nothing: the file is refused as cut off,
// at once and without reserving memory for the claim.
TEST(AudioClipLoad, ForgedLengthInTheInfoFrameIsRefused)
{
    const auto forged = ForgeFrameCount(EncodeTone(ToneShape{44100, 2, 20000, 0}), 0xFFFFFFF0u);
    // An empty buffer would be refused as well, without testing the length.
    ASSERT_FALSE(forged.empty());
    std::string error;
    EXPECT_FALSE(AudioClip::LoadFromBytes(forged, "forged", &error));
    EXPECT_NE(error.find("ends early"), std::string::npos) << error;
}

TEST(AudioClipLoad, SongLongerThanTheLimitIsRefused)
{
    // The limit is shared by the whole process, so it is put back right after the load, before any
    // expectation can fail.
    const double kept = engine::Mp3Decoder::maxSeconds();
    EXPECT_EQ(kept, 20.0 * 60.0);
    engine::Mp3Decoder::SetMaxSeconds(0.5);
    std::string error;
    const auto clip = AudioClip::LoadFromBytes(EncodeTone(ToneShape{44100, 2, 44100, 0}), "long", &error);
    engine::Mp3Decoder::SetMaxSeconds(kept);
    EXPECT_FALSE(clip);
    EXPECT_NE(error.find("longer than the limit of 0.5 s"), std::string::npos) << error;
    // The same one-second tone loads under the normal limit, so the limit alone caused the
    // refusal.
    EXPECT_TRUE(AudioClip::LoadFromBytes(EncodeTone(ToneShape{44100, 2, 44100, 0}), "long", &error)) << error;
}

TEST(AudioClipData, GetDataPadsWithSilenceAndRejectsBadOffsets)
{
    const auto clip = AudioClip::Create("beep", 4, 2, 8000);
    // Four stereo frames, interleaved: frame 2 is the pair -0.625 and 0.75.
    const float in[] = {0.125f, 0.25f, 0.375f, 0.5f, -0.625f, 0.75f, -1.f, 2.f};
    ASSERT_TRUE(clip->SetData(in, 0));
    // Room for three frames, read from frame 2 of 4: two come from the clip and the third must be
    // silence. The -1 filler shows that the padding is really written.
    std::vector<float> out(6, -1.f);
    ASSERT_TRUE(clip->GetData(out, 2));
    // Kept as 16-bit samples: these values exactly, what lies beyond 1 clipped just under it.
    EXPECT_EQ(out, (std::vector<float>{-0.625f, 0.75f, -1.f, 32767.f / 32768.f, 0, 0}));
    // Offsets count frames, so 5 lies past the end of this clip although it holds 8 samples.
    EXPECT_FALSE(clip->GetData(out, 5));
    EXPECT_FALSE(clip->GetData(out, -1));
    EXPECT_FLOAT_EQ(clip->length(), 4.f / 8000.f);
}

} // namespace
