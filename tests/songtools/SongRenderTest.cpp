/*
 * Tests the steps that turn a composed song into audio, and the cache that tells whether an output
 * is still current. MIDI bytes are parsed, rendered to interleaved stereo floats, normalised, then
 * written as WAV and MP3. The pipeline test decodes the MP3 again and compares its first audible
 * frame with the first note time, which arrives by a separate route through the chart and the
 * timing file.
 */
#include "SongToolsFixture.h"

#include "engine/audio/AudioClip.h"
#include "game/chart/ChartWriter.h"
#include "game/music/ChartTimingConverter.h"
#include "game/music/TrackTimingFile.h"
#include "tools/songgen/MidiFileWriter.h"
#include "tools/songgen/SongChart.h"
#include "tools/songgen/SongComposer.h"
#include "tools/songrender/MidiSequence.h"
#include "tools/songrender/Mp3Encoder.h"
#include "tools/songrender/RenderCache.h"
#include "tools/songrender/SynthRenderer.h"
#include "tools/songrender/WavWriter.h"

#include <cmath>

namespace {

constexpr const char* kSoundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

// First frame whose left or right sample reaches the threshold, or -1.
long FirstOnset(const std::vector<float>& interleaved, float threshold)
{
    // Left and right alternate, so index 265 is the right sample of frame 132. The absolute value
    // lets a negative swing count too.
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        if (std::fabs(interleaved[i]) >= threshold) return static_cast<long>(i / 2);
    }
    return -1;
}

} // namespace

TEST(SongRender, MidiThatDoesNotParseIsRefusedWithAReason)
{
    Song song;
    song.parts.push_back(SongPart{"Lead", 0, 0, 100, 64, 40, {SongNote{0, 480, 60, 90}, SongNote{480, 480, 62, 90}}});
    song.endTick = 1920;
    const auto bytes = MidiFileWriter::Write(song);
    std::string error;
    ASSERT_TRUE(MidiSequence::Parse(bytes, error)) << error;
    // Tries each proper prefix, from empty to one byte short; the full length is left out because
    // it parses.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(MidiSequence::Parse(cut, error)) << size;
        // rfind with position 0 matches only at the start, so this tests the prefix.
        EXPECT_EQ(error.rfind("midi: ", 0), 0u) << error;
    }
    auto smpte = bytes;
    // Bytes 12 and 13 of a MIDI header hold the time division. Setting the top bit, as 0xE7 does,
    // selects SMPTE frames instead of ticks per beat.
    smpte[12] = 0xE7;
    EXPECT_FALSE(MidiSequence::Parse(smpte, error));
    EXPECT_NE(error.find("ticks per beat"), std::string::npos);
    auto overlong = bytes;
    // The header takes 14 bytes and "MTrk" the next 4, so byte 18 is the high byte of the
    // big-endian length: 0x7F makes it over two billion.
    overlong[18] = 0x7F; // first track's length far beyond the file
    EXPECT_FALSE(MidiSequence::Parse(overlong, error));
    EXPECT_NE(error.find("cut short"), std::string::npos) << error;
}

// One short song through every step the build takes: composition, MIDI, chart,
// timing file, rendering, WAV, MP3 and decoding. The song's first sound is
// heard where the chart and the timing record put its first note.
TEST(SongRender, WholePipelineKeepsTheFirstNoteOnTime)
{
    SongRecipe recipe = CommittedRecipes().front();
    recipe.lengthSeconds = 10; // two phrases, about 20 s
    const Song song = SongComposer::Compose(recipe);
    const auto dir = ScratchFolder("SongRenderPipeline");

    const auto chartBytes = Quorvex::ContentReader::ChartWriter::Write(SongChart::Make(song));
    JsonTracks tracks;
    ChartTimingConverter::ReadNotesData(chartBytes, recipe.id, tracks);
    ConfigTracks config;
    ASSERT_TRUE(TrackTimingFile::LoadConfigFromJSON(TrackTimingFile::Write(tracks), config));
    ASSERT_EQ(config.listInfoOneTrack.size(), 1u);
    const InfoOneTrack& record = config.listInfoOneTrack[0];
    ASSERT_EQ(record.listTimeAppearFromLibraryQuorvex.size(), song.lead.size());

    std::string error;
    const auto sequence = MidiSequence::Parse(MidiFileWriter::Write(song), error);
    ASSERT_TRUE(sequence) << error;
    auto samples = SynthRenderer::Render(*sequence, kSoundfont, error);
    ASSERT_TRUE(samples) << error;
    // A part frame is rounded up: 20.00001 s is 882000.441 frames, so 882001 are expected.
    EXPECT_EQ(samples->size() / 2, static_cast<std::size_t>(std::ceil(song.LengthSeconds() * 44100)));
    // Must come before the onset search, whose threshold is an absolute level.
    SynthRenderer::Normalise(*samples);

    const auto wav = WavWriter::Write(*samples, SynthRenderer::sampleRate);
    // A 44-byte header, then two bytes for each sample of each channel.
    EXPECT_EQ(wav.size(), 44 + samples->size() * 2);
    const auto mp3 = Mp3Encoder::Encode(*samples, SynthRenderer::sampleRate, 192, error);
    ASSERT_TRUE(mp3) << error;
    const auto clip = engine::AudioClip::LoadFromBytes(*mp3, recipe.id, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 2);
    // MP3 codes sound in blocks of 1152 frames, so an equal count means the padding was trimmed.
    EXPECT_EQ(static_cast<std::size_t>(clip->samples()), samples->size() / 2);

    const double firstNote = record.listTimeAppearFromLibraryQuorvex.front();
    const long rendered = FirstOnset(*samples, 0.01f);
    const long decoded = FirstOnset(clip->ToFloats(), 0.01f);
    ASSERT_GT(rendered, 0);
    ASSERT_GT(decoded, 0);
    // The level threshold is crossed a little into the note's attack: within 2 ms of it.
    constexpr double kOnsetSeconds = 0.002;
    // 2 ms is about 88 frames at 44100 Hz.
    EXPECT_NEAR(rendered / 44100.0, firstNote, kOnsetSeconds);
    EXPECT_NEAR(decoded / 44100.0, firstNote, kOnsetSeconds);
}

TEST(SongRender, CacheKnowsWhatAnOutputWasMadeFrom)
{
    const auto dir = ScratchFolder("SongRenderCache");
    const std::string out = (dir / "a.mp3").string();
    const std::string key = RenderCache::Key({1, 2, 3}, "v1 sf 192");
    EXPECT_FALSE(RenderCache::IsFresh({out}, key));
    // The temporary stream closes at the end of this statement, so the file exists for the next
    // check, which still fails for want of a stored key.
    std::ofstream(out) << "mp3";
    EXPECT_FALSE(RenderCache::IsFresh({out}, key));
    ASSERT_TRUE(RenderCache::Store(out, key));
    EXPECT_TRUE(RenderCache::IsFresh({out}, key));
    EXPECT_FALSE(RenderCache::IsFresh({out}, RenderCache::Key({1, 2, 4}, "v1 sf 192")));
    EXPECT_FALSE(RenderCache::IsFresh({out}, RenderCache::Key({1, 2, 3}, "v1 sf 256")));
    // b.wav is never written, and one missing output makes the whole set stale.
    EXPECT_FALSE(RenderCache::IsFresh({out, (dir / "b.wav").string()}, key));
}
