#include "game/run/MainLogic.h"
#include "tests/game/run/MainSceneFixture.h"

namespace {
constexpr const char* kSong = "song04_melon_drift";

class ReplayTest : public MainSceneFixture { };

// Nearly every piece caught, and at least a song's worth of them.
void ExpectAWholeGoodRun(const RunReport& report)
{
    EXPECT_TRUE(report.finished) << report.error;
    EXPECT_GT(report.caught, 150);
    EXPECT_GE(report.caught * 100, (report.caught + report.missed) * 95);
}
} // namespace

TEST_F(ReplayTest, TheReplayAfterAResultPlaysTheSameSongToItsEndAgain)
{
    if (!SongBuilt(kSong)) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    ExpectAWholeGoodRun(AutoRun(Song(kSong, 1.f, 2)).Play()); // the second run's pieces, counted from zero
}

TEST_F(ReplayTest, ASecondBotInTheSameSceneCountsOnlyItsOwnRun)
{
    if (!SongBuilt(kSong)) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    RunReport first = AutoRun(Song(kSong)).Play();
    ExpectAWholeGoodRun(first);
    MainLogic::inst->EndGame(false);
    RunReport second = AutoRun(Song(kSong)).Play();
    ExpectAWholeGoodRun(second);
    EXPECT_LE(second.caught + second.missed, second.pieces); // its own run's pieces only
}
