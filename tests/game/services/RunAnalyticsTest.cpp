/*
 * Plays two runs by switching the flags of MainLogic and checks that each is reported once at its
 * start and once at its end, with counters and play time kept in PlayerPrefs. Frames have to pass
 * after a change of flags for it to be noticed.
 */
#include "game/services/RunAnalytics.h"
#include "game/run/MainLogic.h"
#include "game/services/UserPropertiesTracker.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

TEST_F(ServicesFixture, EachRunIsReportedOnceAtItsStartAndItsEndWithThePlayedTime)
{
    auto* logic = engine::GameObject::Create("MainLogic")->AddComponent<MainLogic>();
    engine::GameObject::Create("Tracker")->AddComponent<UserPropertiesTracker>();
    engine::GameObject::Create("RunAnalytics")->AddComponent<RunAnalytics>();
    for (int run = 0; run < 2; ++run) {
        logic->isPlayGame = true;
        Frames(60);
        logic->isPause = true;
        Frames(60); // paused time is not play time
        logic->isPause = false;
        logic->isHardStopGame = run == 1;
        logic->isPlayGame = false;
        Frames(3);
    }
    std::vector<std::string> names;
    for (auto& line : LinesOf("engine")) names.push_back(line["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"song_start", "song_end", "song_start", "song_end"}));
    EXPECT_EQ(LinesOf("engine")[3]["params"]["stopped"], true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("song_start"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("song_end"), 2);
    constexpr float kFramesOfPlay = 0.05f; // play time summed from frames: three frames at 60 fps
    // Two runs of 60 unpaused frames make 2 s; counting the paused frames as well would give 4 s.
    EXPECT_NEAR(engine::PlayerPrefs::GetFloat("play_time"), 2.f, kFramesOfPlay);
}

} // namespace
