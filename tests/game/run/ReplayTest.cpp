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

// A clumsy bot meets the continue offer: it watches the video once and declines once, pauses
// and goes on once a run, and every run closes with the result window.
TEST_F(ReplayTest, TheBotGoesThroughTheOfferThePauseAndTheResultEveryRun)
{
    constexpr const char* kForkySong = "song01_sunny_toast"; // with this seed the bot meets forks in both runs
    if (!SongBuilt(kForkySong)) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    AutoRun::Options options = Song(kForkySong, 0.2f, 2);
    options.continueAnswers = {true, false};
    options.pauseAfterSeconds = 5.f;
    const RunReport report = AutoRun(options).Play();
    EXPECT_TRUE(report.finished) << report.error;
    EXPECT_GE(report.continues_watched, 1);
    EXPECT_EQ(report.continues_declined, 1);
    EXPECT_EQ(report.pauses, 2);
    EXPECT_EQ(report.results, 2);
    const auto json = report.ToJson();
    ASSERT_TRUE(json.contains("windows"));
    EXPECT_EQ(json["windows"]["results"], 2);
}
