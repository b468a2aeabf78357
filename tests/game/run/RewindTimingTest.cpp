#include "tests/game/run/MainSceneFixture.h"

namespace {
class RewindTimingTest : public MainSceneFixture { };
} // namespace

// A fork hit pauses the run; the continue rewinds the song 2 s and drops the food that was in
// the air again; declining stops the run. Either way every piece that is timed arrives on its
// note: none is timed against the rewound clock.
TEST_F(RewindTimingTest, AfterAForkHitEveryTimedPieceArrivesOnItsNote)
{
    constexpr const char* kForkySong = "song01_sunny_toast"; // at this pace the bot meets forks in both runs
    if (!SongBuilt(kForkySong)) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    AutoRun::Options options = Song(kForkySong, 0.2f, 2);
    options.fps = 24;
    options.continueAnswers = {true, false};
    const RunReport report = AutoRun(options).Play();
    ASSERT_TRUE(report.finished) << report.error;
    EXPECT_GE(report.continues_watched, 1);
    EXPECT_EQ(report.continues_declined, 1);
    EXPECT_GT(report.arrivals, 50);
    EXPECT_LT(report.arrival_error_ms_max, 1.0);
}
