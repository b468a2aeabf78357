#include "engine/scene/SceneManager.h"
#include "engine/storage/Application.h"
#include "game/bot/AutoRun.h"
#include "game/scene/MainSceneBuilder.h"
#include "tests/support/EngineFixture.h"
#include <cstdlib>
#include <filesystem>

namespace {
// The real main scene with the built songs and a data folder of its own.
class ReplayTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const char* tmp = std::getenv("ZS_TEST_TMP");
        data = std::filesystem::path(tmp ? tmp : "/tmp") / "replay-test";
        std::filesystem::remove_all(data);
        engine::Application::SetPersistentDataPath(data.string());
        engine::Application::SetHeadless(true);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        std::filesystem::remove_all(data);
    }
    std::filesystem::path data;
};
} // namespace

TEST_F(ReplayTest, TheReplayAfterAResultPlaysTheSameSongToItsEndAgain)
{
    const auto song =
        std::filesystem::path(engine::Application::generatedContentPath()) / "TrackInBuild" / "song04_melon_drift.mp3";
    if (!std::filesystem::exists(song)) GTEST_SKIP() << "songs not built";
    MainSceneBuilder::Register();
    engine::SceneManager::LoadScene(MainSceneBuilder::kSceneName);
    AutoRun::Options options;
    options.song = "song04_melon_drift";
    options.runs = 2;
    RunReport report = AutoRun(options).Play();
    EXPECT_TRUE(report.finished) << report.error;
    EXPECT_GT(report.caught, 150); // the second run's pieces, counted from zero
    EXPECT_GE(report.caught * 100, (report.caught + report.missed) * 95);
}
