/*
 * Tests reading and writing of the JSON text that holds the note times of each song. Write turns a
 * track list into text, LoadConfigFromJSON checks that text and fills the config table, and the
 * file and resource loaders add a place to read from. A broken track is skipped and named in the
 * log while the load still succeeds; text of the wrong overall shape, or a file that cannot be
 * read, makes the load fail. In each case the table's old records are dropped first, so a caller
 * never keeps stale songs.
 */
#include "game/music/TrackTimingFile.h"

#include "MusicLogCapture.h"

#include "engine/storage/Application.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"
#include <cstdlib>
#include <filesystem>

namespace {

// Builds a track from its times and gaps without checking that they agree, so tests can also make
// broken ones. The count is taken before the times are moved away; read afterwards it could be 0.
JsonTrack Track(std::string name, std::vector<float> times, std::vector<float> gaps)
{
    JsonTrack track;
    track.name = std::move(name);
    track.countBit = static_cast<std::int32_t>(times.size());
    track.listTimeAppearFromLibraryQuorvex = std::move(times);
    track.listDeltaTimeAppearFromLibraryQuorvex = std::move(gaps);
    return track;
}

} // namespace

// The key order and the absence of spaces are fixed, so the same tracks give the same text each
// time. Floats are written in short form: 4.7 stays 4.7 and does not show the digits of the
// nearest binary value.
TEST(TrackTimingFile, WritesCompactTextWithKeysInFieldOrder)
{
    JsonTracks tracks;
    tracks.listJsonTrack.push_back(Track("song01", {3.5f, 3.75f, 4.7f}, {3.5f, 0.25f, 0.95f}));
    EXPECT_EQ(TrackTimingFile::Write(tracks), R"({"listJsonTrack":[{"name":"song01","countBit":3,)"
                                              R"("listTimeAppearFromLibraryQuorvex":[3.5,3.75,4.7],)"
                                              R"("listDeltaTimeAppearFromLibraryQuorvex":[3.5,0.25,0.95]}]})");
    EXPECT_EQ(TrackTimingFile::Write(JsonTracks{}), R"({"listJsonTrack":[]})");
}

// Gaps are taken as they stand and not worked out from the times: track a begins at 0 s with a
// first gap of 0.5. The range covers all gaps, here 0.2 to 1.0. An unknown key is ignored.
TEST(TrackTimingFile, LoadsEveryTrackWithItsGapRangeAndReportsNamesAndCounts)
{
    MusicLogCapture log;
    ConfigTracks config;
    config.listInfoOneTrack.push_back(InfoOneTrack{}); // a stale record is dropped
    const std::string text =
        R"({"listJsonTrack":[)"
        R"({"name":"a","countBit":3,"extra":1,"listTimeAppearFromLibraryQuorvex":[0,0.2,1.2],)"
        R"("listDeltaTimeAppearFromLibraryQuorvex":[0.5,0.2,1.0]},)"
        R"({"name":"b","countBit":7,"listTimeAppearFromLibraryQuorvex":[4],"listDeltaTimeAppearFromLibraryQuorvex":[4]}]})";
    ASSERT_TRUE(TrackTimingFile::LoadConfigFromJSON(text, config));
    ASSERT_EQ(config.listInfoOneTrack.size(), 2u);
    const InfoOneTrack& a = config.listInfoOneTrack[0];
    EXPECT_EQ(a.nameTrack, "a");
    EXPECT_EQ(a.countBit, 3);
    EXPECT_EQ(a.listTimeAppearFromLibraryQuorvex, (std::vector<float>{0.f, 0.2f, 1.2f}));
    EXPECT_EQ(a.listDeltaTimeAppearFromLibraryQuorvex, (std::vector<float>{0.5f, 0.2f, 1.0f}));
    EXPECT_TRUE(a.listTimeAppearForSpawnEntity.empty());
    EXPECT_FLOAT_EQ(a.maxDelta, 1.0f);
    EXPECT_FLOAT_EQ(a.minDelta, 0.2f);
    EXPECT_EQ(config.listInfoOneTrack[1].countBit, 7); // as written, not recounted
    EXPECT_TRUE(log.Contains("a 3\nb 7\n"));
}

// One bad track must not cost the player the other songs, so the load returns true and the log
// says which track was left out and why.
TEST(TrackTimingFile, SkipsBrokenTracksByNameAndKeepsTheRest)
{
    struct Case {
        const char* track;
        const char* logged;
    };
    // The cases run from wrong shape to wrong values. Differing list lengths, no notes and wrong
    // types are refused. Numbers are checked against their target type: 1e39 is beyond a float
    // (about 3.4e38) and 1e20 beyond a 32-bit count. 1e30 does fit a float, so it is caught by the
    // 1200 s limit instead. Times must not fall, as 3 followed by 2 does, or be negative. A track
    // without a readable name is reported by its index.
    const Case cases[] = {
        {R"({"name":"short","countBit":2,"listTimeAppearFromLibraryQuorvex":[1,2],"listDeltaTimeAppearFromLibraryQuorvex":[1]})",
         "\"short\" skipped: 2 note times but 1 note gaps"},
        {R"({"name":"long","countBit":1,"listTimeAppearFromLibraryQuorvex":[1],"listDeltaTimeAppearFromLibraryQuorvex":[1,1]})",
         "\"long\" skipped: 1 note times but 2 note gaps"},
        {R"({"name":"empty","countBit":0,"listTimeAppearFromLibraryQuorvex":[],"listDeltaTimeAppearFromLibraryQuorvex":[]})",
         "\"empty\" skipped: it has no notes"},
        {R"({"name":"typo","countBit":"three","listTimeAppearFromLibraryQuorvex":[1],"listDeltaTimeAppearFromLibraryQuorvex":[1]})",
         "track \"typo\" skipped"},
        {R"({"name":"strings","countBit":1,"listTimeAppearFromLibraryQuorvex":["1"],"listDeltaTimeAppearFromLibraryQuorvex":[1]})",
         "track \"strings\" skipped"},
        {R"(42)", "track #0 (no name) skipped"},
        {R"({"name":"huge","countBit":1,"listTimeAppearFromLibraryQuorvex":[1e39],"listDeltaTimeAppearFromLibraryQuorvex":[1]})",
         "\"huge\" skipped: [json.exception.out_of_range.406] \"listTimeAppearFromLibraryQuorvex[0]\": 1e+39 does not "
         "fit"},
        {R"({"name":"bits","countBit":1e20,"listTimeAppearFromLibraryQuorvex":[1],"listDeltaTimeAppearFromLibraryQuorvex":[1]})",
         "\"bits\" skipped: [json.exception.out_of_range.406] \"countBit\": 1e+20 does not fit"},
        {R"({"name":"unsorted","countBit":3,"listTimeAppearFromLibraryQuorvex":[1,3,2],"listDeltaTimeAppearFromLibraryQuorvex":[1,2,1]})",
         "\"unsorted\" skipped: note 2 at 2 s comes before the note ahead of it (times out of order)"},
        {R"({"name":"early","countBit":1,"listTimeAppearFromLibraryQuorvex":[-0.5],"listDeltaTimeAppearFromLibraryQuorvex":[1]})",
         "\"early\" skipped: note 0 at -0.5 s is before the song starts"},
        {R"({"name":"far","countBit":1,"listTimeAppearFromLibraryQuorvex":[1e30],"listDeltaTimeAppearFromLibraryQuorvex":[1]})",
         "\"far\" skipped: note 0 at 1e+30 s is past the longest song (1200 s)"},
    };
    const std::string good =
        R"({"name":"good","countBit":1,"listTimeAppearFromLibraryQuorvex":[3],"listDeltaTimeAppearFromLibraryQuorvex":[3]})";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        MusicLogCapture log;
        ConfigTracks config;
        // The good track comes after the broken one, so it is found only if reading goes on past
        // the failure.
        const std::string text = std::string(R"({"listJsonTrack":[)") + c.track + "," + good + "]}";
        EXPECT_TRUE(TrackTimingFile::LoadConfigFromJSON(text, config));
        ASSERT_EQ(config.listInfoOneTrack.size(), 1u);
        EXPECT_EQ(config.listInfoOneTrack[0].nameTrack, "good");
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

TEST(TrackTimingFile, ATrackWithMoreNotesThanASongCanHoldIsSkipped)
{
    MusicLogCapture log;
    JsonTracks tracks;
    // All notes share the time 1 s, so none comes before the one ahead of it and the count is what
    // gets reported.
    tracks.listJsonTrack.push_back(Track("crowded", std::vector<float>(100000, 1.f), std::vector<float>(100000, 0.f)));
    ConfigTracks config;
    EXPECT_TRUE(TrackTimingFile::LoadConfigFromJSON(TrackTimingFile::Write(tracks), config));
    EXPECT_TRUE(config.listInfoOneTrack.empty());
    EXPECT_TRUE(log.Contains("\"crowded\" skipped: 100000 notes, more than the 20000 a song can hold"));
}

TEST(TrackTimingFile, AHugeNameIsCutInTheLog)
{
    MusicLogCapture log;
    JsonTracks tracks;
    // The times 2 and 1 are out of order on purpose: the track has to be skipped for its name to
    // appear in a message.
    tracks.listJsonTrack.push_back(Track(std::string(1000000, 'n'), {2.f, 1.f}, {2.f, 1.f}));
    ConfigTracks config;
    EXPECT_TRUE(TrackTimingFile::LoadConfigFromJSON(TrackTimingFile::Write(tracks), config));
    ASSERT_FALSE(log.lines.empty());
    // Every line is checked, since the name could slip uncut into any of them. The shortened form
    // keeps the start of the name and states its full length.
    for (const auto& line : log.lines) EXPECT_LT(line.size(), 1000u);
    EXPECT_TRUE(log.Contains("nnn... (1000000 characters)\" skipped: note 1 at 1 s comes before"));
}

// Here the outer structure is wrong, so no single track can be skipped and the load returns false.
// The record put in beforehand shows that the table is emptied on failure too.
TEST(TrackTimingFile, TextThatIsNotATimingFileLeavesAnEmptyTable)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {R"({"listJsonTrack":[)", "not valid JSON"},
        {R"([1,2])", "root is not an object"},
        {R"({"listJsonTrack":{"name":"a"}})", "\"listJsonTrack\" is not an array"},
    };
    for (const auto& [text, logged] : cases) {
        SCOPED_TRACE(text);
        MusicLogCapture log;
        ConfigTracks config;
        config.listInfoOneTrack.push_back(InfoOneTrack{});
        EXPECT_FALSE(TrackTimingFile::LoadConfigFromJSON(text, config));
        EXPECT_TRUE(config.listInfoOneTrack.empty());
        EXPECT_TRUE(log.Contains(logged));
    }
    ConfigTracks config;
    EXPECT_TRUE(TrackTimingFile::LoadConfigFromJSON("{}", config)); // no tracks is still a timing file
    EXPECT_TRUE(config.listInfoOneTrack.empty());
}

// The vectors are compared for exact equality, not within a tolerance. Neighbouring floats such as
// 3.2999999 and 3.3 must stay apart, so the text needs enough digits to restore the same bits.
TEST(TrackTimingFile, FileOnDiskRoundTripsExactly)
{
    const std::filesystem::path dir = zs_test::ScratchDir();
    const std::string path = (dir / "jsonTracks.txt").string();

    JsonTracks tracks;
    tracks.listJsonTrack.push_back(Track("x", {3.1f, 3.2999999f, 10.123457f}, {3.1f, 0.19999993f, 6.823457f}));
    ASSERT_TRUE(TrackTimingFile::WriteFile(path, tracks));

    ConfigTracks config;
    ASSERT_TRUE(TrackTimingFile::LoadConfigFromFile(path, config));
    ASSERT_EQ(config.listInfoOneTrack.size(), 1u);
    EXPECT_EQ(config.listInfoOneTrack[0].listTimeAppearFromLibraryQuorvex,
              tracks.listJsonTrack[0].listTimeAppearFromLibraryQuorvex);
    EXPECT_EQ(config.listInfoOneTrack[0].listDeltaTimeAppearFromLibraryQuorvex,
              tracks.listJsonTrack[0].listDeltaTimeAppearFromLibraryQuorvex);

    MusicLogCapture log;
    // The config still holds the track loaded above, so this also shows that a missing file clears
    // the table.
    EXPECT_FALSE(TrackTimingFile::LoadConfigFromFile((dir / "missing.txt").string(), config));
    EXPECT_TRUE(config.listInfoOneTrack.empty());
    EXPECT_TRUE(log.Contains("cannot read"));
    // A missing folder is not created; the write fails and says so in the log.
    EXPECT_FALSE(TrackTimingFile::WriteFile((dir / "no-such-dir" / "f.txt").string(), tracks));
    EXPECT_TRUE(log.Contains("cannot write"));
}

// LoadConfigFromResources takes no path, so the test points the content path and ZS_GENERATED_DIR
// at scratch folders. The content folder stays empty, which leaves the generated folder as the
// only source of the text.
TEST(TrackTimingFile, TheGameFindsTheTimingTextTheBuildWrote)
{
    const std::filesystem::path dir = zs_test::ScratchDir();
    std::filesystem::create_directories(dir / "content");
    std::filesystem::create_directories(dir / "generated");
    JsonTracks tracks;
    tracks.listJsonTrack.push_back(Track("built", {3.f}, {3.f}));
    ASSERT_TRUE(TrackTimingFile::WriteFile((dir / "generated" / "jsonTracks.txt").string(), tracks));

    const std::string oldContent = engine::Application::contentPath();
    const char* oldGenerated = std::getenv("ZS_GENERATED_DIR");
    // Copied because setenv may invalidate the pointer getenv returned. After that the old pointer
    // serves only to tell whether the variable was set at all.
    const std::string keptGenerated = oldGenerated ? oldGenerated : "";
    engine::Application::SetContentPath((dir / "content").string());
    setenv("ZS_GENERATED_DIR", (dir / "generated").c_str(), 1);

    ConfigTracks config;
    // Results are stored and checked at the end, after the path and the variable are restored.
    // Both belong to the whole process, and an early exit in between would pass the scratch
    // folders on to later tests.
    const bool loaded = TrackTimingFile::LoadConfigFromResources(config);
    const std::size_t loadedTracks = config.listInfoOneTrack.size();
    // With the file gone the second load has nowhere to read from. It must fail and empty the
    // table the first load filled.
    std::filesystem::remove(dir / "generated" / "jsonTracks.txt");
    MusicLogCapture log;
    const bool loadedWithoutFile = TrackTimingFile::LoadConfigFromResources(config);

    // An unset variable is removed again rather than set to empty text, so the environment ends
    // exactly as it began.
    engine::Application::SetContentPath(oldContent);
    if (oldGenerated)
        setenv("ZS_GENERATED_DIR", keptGenerated.c_str(), 1);
    else
        unsetenv("ZS_GENERATED_DIR");

    EXPECT_TRUE(loaded);
    EXPECT_EQ(loadedTracks, 1u);
    EXPECT_FALSE(loadedWithoutFile);
    EXPECT_TRUE(config.listInfoOneTrack.empty());
    EXPECT_TRUE(log.Contains("no \"jsonTracks\" text"));
}
