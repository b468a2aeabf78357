/*
 * Checks how a track's note times become fall speeds, fall times and spawn times, and how a track
 * record is looked up. Record() turns absolute note times into a parsed track and passes it
 * through TrackTimingFile::MakeInfoOneTrack, so the timing tests read records built by the game's
 * own conversion. The record lookup test fills a ConfigTracks by hand instead, since only names
 * and positions matter there.
 */
#include "game/music/TrackTiming.h"

#include "game/music/TrackTimingFile.h"

#include "MusicLogCapture.h"

#include "tests/support/Tolerances.h"
#include <gtest/gtest.h>

namespace {

// The first delta is the first time itself and each later one is the distance to the note before,
// so {3, 3.2, 4.8, 5} gives about {3, 0.2, 1.6, 0.2}. The times must form a track that
// MakeInfoOneTrack accepts, because its result is dereferenced here.
InfoOneTrack Record(std::vector<float> times)
{
    JsonTrack track;
    track.name = "song";
    track.countBit = static_cast<std::int32_t>(times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        track.listDeltaTimeAppearFromLibraryQuorvex.push_back(i == 0 ? times[0] : times[i] - times[i - 1]);
    }
    // The move comes last because the note count and the deltas above are read from the same
    // vector.
    track.listTimeAppearFromLibraryQuorvex = std::move(times);
    return *TrackTimingFile::MakeInfoOneTrack(track);
}

} // namespace

TEST(TrackTiming, SpeedGoesFromSlowestAfterTheLongestGapToFastestAfterTheShortest)
{
    // gaps: 3 (longest), 0.2 (shortest), 1.6 (half way), 0.2
    const InfoOneTrack record = Record({3.f, 3.2f, 4.8f, 5.f});
    EXPECT_EQ(TrackTiming::GetSpeedBySpeedBit(record, 0), 180.f);
    EXPECT_EQ(TrackTiming::GetSpeedBySpeedBit(record, 1), 250.f);
    // The gap of 1.6 lies (1.6 - 0.2) / (3 - 0.2) = 0.5 of the way up, so the speed is 250 - 0.5 *
    // 70 = 215; rounding in the gaps calls for a tolerance.
    EXPECT_NEAR(TrackTiming::GetSpeedBySpeedBit(record, 2), 215.f, zs_test::kFloatLarge);
    EXPECT_EQ(TrackTiming::GetSpeedBySpeedBit(record, 3), 250.f);
    // Index 4 is the first one past the four notes; outside indices get the slowest speed.
    for (const int outside : {4, 5, 1000, -1}) {
        EXPECT_EQ(TrackTiming::GetSpeedBySpeedBit(record, outside), 180.f) << outside;
    }
}

TEST(TrackTiming, AllGapsEqualGiveTheMiddleSpeed)
{
    // Steps of 0.5 are exact in binary, so longest and shortest gap are truly equal and leave no
    // range to place a gap in. The answer is then the middle, (180 + 250) / 2 = 215, and a single
    // note is the same case.
    const InfoOneTrack record = Record({0.5f, 1.f, 1.5f});
    ASSERT_EQ(record.maxDelta, record.minDelta);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(TrackTiming::GetSpeedBySpeedBit(record, i), 215.f);
    }
    EXPECT_EQ(TrackTiming::GetSpeedBySpeedBit(Record({4.f}), 0), 215.f);
}

TEST(TrackTiming, RunListsSpawnEachPieceItsFallTimeBeforeItsNote)
{
    InfoOneTrack record = Record({3.f, 3.2f, 4.8f, 5.f});
    // All three lists start with old content of the wrong length, so the size checks below show
    // that the call replaces them rather than appending.
    record.listTimeAppearForSpawnEntity = {99.f}; // left over from the last run
    std::vector<float> speeds{1.f};
    std::vector<float> falls{1.f, 2.f};
    TrackTiming::CreateListTimeDeltaForBit(record, 450.f, speeds, falls);

    ASSERT_EQ(speeds.size(), 4u);
    ASSERT_EQ(falls.size(), 4u);
    ASSERT_EQ(record.listTimeAppearForSpawnEntity.size(), 4u);
    // The first piece falls 450 / 180 = 2.5 s, so the note at 3 s spawns at 0.5 s.
    EXPECT_FLOAT_EQ(falls[0], 450.f / 180.f);
    EXPECT_FLOAT_EQ(falls[1], 450.f / 250.f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(falls[i], 450.f / speeds[i]);
        EXPECT_FLOAT_EQ(record.listTimeAppearForSpawnEntity[i], record.listTimeAppearFromLibraryQuorvex[i] - falls[i]);
        EXPECT_EQ(TrackTiming::GetListTimeAppearForSpawnEntity(record, static_cast<int>(i)),
                  record.listTimeAppearForSpawnEntity[i]);
    }
}

TEST(TrackTiming, LookupsByIndex)
{
    const InfoOneTrack record = Record({0.f, 0.25f, 1.f});
    // This is the gap before note 2, 1 - 0.25, not its absolute time of 1 s.
    EXPECT_FLOAT_EQ(TrackTiming::GetTimeByIndexBit(record, 2), 0.75f);
    EXPECT_FLOAT_EQ(TrackTiming::GetListDeltaTimeAppear(record, 1), 0.25f);

    MusicLogCapture log;
    EXPECT_EQ(TrackTiming::GetTimeByIndexBit(record, 3), 0.f);
    EXPECT_EQ(TrackTiming::GetListTimeAppearForSpawnEntity(record, 0), 0.f); // no run lists yet
    EXPECT_TRUE(log.Contains("index 3 is outside the 3 notes of \"song\""));
}

TEST(TrackTiming, LastNoteTimeIsOneWithoutARecord)
{
    EXPECT_EQ(TrackTiming::GetTimeLastBit(nullptr), 1.f);
    const InfoOneTrack record = Record({3.f, 7.25f});
    EXPECT_EQ(TrackTiming::GetTimeLastBit(&record), 7.25f);
}

TEST(TrackTiming, CurrentRecordIsFoundByNameOrIsTheLastOneInTestMode)
{
    ConfigTracks config;
    for (const char* name : {"one", "two", "two", "three"}) {
        InfoOneTrack info;
        info.nameTrack = name;
        config.listInfoOneTrack.push_back(info);
    }
    // The first of two records with the same name wins, and the match is case-sensitive.
    EXPECT_EQ(TrackTiming::GetCurrentInfoOneTrack(config, "two", false), &config.listInfoOneTrack[1]);
    EXPECT_EQ(TrackTiming::GetCurrentInfoOneTrack(config, "Two", false), nullptr);
    EXPECT_EQ(TrackTiming::GetCurrentInfoOneTrack(config, "", false), nullptr);
    // Test mode ignores the name, so "one" still yields the last record; with an empty list there
    // is no last one and the result is null.
    EXPECT_EQ(TrackTiming::GetCurrentInfoOneTrack(config, "one", true), &config.listInfoOneTrack[3]);
    EXPECT_EQ(TrackTiming::GetCurrentInfoOneTrack(ConfigTracks{}, "one", true), nullptr);
}
