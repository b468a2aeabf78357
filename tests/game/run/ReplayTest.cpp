#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/run/MainLogic.h"
#include "game/scene/MainSceneBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScratchDir.h"
#include <filesystem>

namespace {
constexpr const char* kSong = "song04_melon_drift";

// The real main scene with the built songs and a data folder of its own.
class ReplayTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        data = zs_test::ScratchDir();
        engine::Application::SetPersistentDataPath(data);
        engine::Application::SetHeadless(true);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        std::filesystem::remove_all(data);
    }
    static bool SongsBuilt()
    {
        return std::filesystem::exists(std::filesystem::path(engine::Application::generatedContentPath()) /
                                       "TrackInBuild" / (std::string(kSong) + ".mp3"));
    }
    static void LoadMainScene()
    {
        MainSceneBuilder::Register();
        engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    }
    static AutoRun::Options Song(int runs)
    {
        AutoRun::Options options;
        options.song = kSong;
        options.runs = runs;
        return options;
    }
    std::string data;
};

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
    if (!SongsBuilt()) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    ExpectAWholeGoodRun(AutoRun(Song(2)).Play()); // the second run's pieces, counted from zero
}

TEST_F(ReplayTest, ASecondBotInTheSameSceneCountsOnlyItsOwnRun)
{
    if (!SongsBuilt()) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    RunReport first = AutoRun(Song(1)).Play();
    ExpectAWholeGoodRun(first);
    MainLogic::inst->EndGame(false);
    RunReport second = AutoRun(Song(1)).Play();
    ExpectAWholeGoodRun(second);
    EXPECT_LE(second.caught + second.missed, second.pieces); // its own run's pieces only
}
