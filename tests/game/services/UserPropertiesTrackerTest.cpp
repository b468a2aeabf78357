/*
 * Calls one tracker and reads the result from two sides: the totals kept in PlayerPrefs and the
 * user_property lines sent to the cloud. SetUp starts the cloud manager and lets it settle before
 * the tracker is added, so a property sent by a test's first call has somewhere to go. A stored
 * key and the name it is sent under can differ, so the two records are looked up separately.
 */
#include "game/services/UserPropertiesTracker.h"
#include "tests/game/services/ServicesFixture.h"

namespace {

class UserPropertiesTrackerTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        MakeCloudManager()->Init();
        Settle();
        tracker = engine::GameObject::Create("Tracker")->AddComponent<UserPropertiesTracker>();
    }
    std::vector<std::pair<std::string, std::string>> Properties() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (auto& line : LinesOf("cloud", "user_property")) out.emplace_back(line["name"], line["params"]["value"]);
        return out;
    }
    UserPropertiesTracker* tracker = nullptr;
};

TEST_F(UserPropertiesTrackerTest, CountersAreStoredAndMirroredUnderTheirMappedNames)
{
    for (int i = 0; i < 3; ++i) tracker->AddInterstitialClickCount();
    tracker->AddSownCount();
    tracker->AddSongBuy();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("fullads_click"), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sown"), 1);
    const auto props = Properties();
    // A call sends its own line, so three clicks, one sown and one song_buy make five. Index 2 is
    // the third click and carries the new total 3, not the step of 1.
    ASSERT_EQ(props.size(), 5u);
    EXPECT_EQ(props[2], (std::pair<std::string, std::string>{"fullads_click", "3"}));
    EXPECT_EQ(props[3], (std::pair<std::string, std::string>{"play_time", "1"})) << "sown is sent as play_time";
    EXPECT_EQ(props[4], (std::pair<std::string, std::string>{"song_buy", "1"}));
    EXPECT_TRUE(Logged("UserPropertiesTracker [fullads_click] : 3"));
}

TEST_F(UserPropertiesTrackerTest, CountersSurviveARestartOfTheStore)
{
    tracker->AddSessionCount();
    // With the store closed in between, the second call has to count on from the saved 1.
    engine::PlayerPrefs::Close();
    tracker->AddSessionCount();
    EXPECT_EQ(UserPropertiesTracker::GetCachedInt("session"), 2);
}

TEST_F(UserPropertiesTrackerTest, FloatTotalsAddUpAndSongEndAddsThePlayedTime)
{
    tracker->AddTimeSP(1.5f);
    tracker->AddSongStart();
    tracker->AddPlayTimePass(2.25f);
    tracker->AddPlayTimePass(0.25f);
    // The end of the song moves the passed time into the total: 1.5 + (2.25 + 0.25) = 4, sent as
    // "4" without decimals.
    tracker->AddSongEnd();
    EXPECT_FLOAT_EQ(UserPropertiesTracker::GetCachedFloat("play_time"), 4.f);
    EXPECT_EQ(UserPropertiesTracker::GetCachedInt("song_start"), 1);
    EXPECT_EQ(UserPropertiesTracker::GetCachedInt("song_end"), 1);
    EXPECT_EQ(Properties().back(), (std::pair<std::string, std::string>{"play_time", "4"}));
    tracker->AddSongStart();
    EXPECT_EQ(tracker->playTimePassed, 0.f) << "a new song starts its own count";
}

TEST_F(UserPropertiesTrackerTest, TotalTimeCountsOnlyTheForegroundSeconds)
{
    engine->SendApplicationPause(false); // the mark is set on coming to the front
    Frames(120); // 2 s in front
    engine->SendApplicationPause(true);
    Frames(600); // 10 s in the background do not count
    engine->SendApplicationPause(false);
    Frames(60);
    // Quitting adds the last stretch in front: 120 frames before the pause and 60 after it make 3
    // s.
    engine->SendApplicationQuit();
    constexpr float kFramesInFront = 0.05f; // time in front summed from frames: three frames at 60 fps
    EXPECT_NEAR(UserPropertiesTracker::GetCachedFloat("total_time"), 3.f, kFramesInFront);
}

TEST_F(UserPropertiesTrackerTest, UntrackedKeysAreRefusedWithAnError)
{
    EXPECT_FALSE(tracker->SetProperty("coins", 5));
    EXPECT_TRUE(Logged("Tracker you are not init for this key, and it not be tracked!"));
    EXPECT_TRUE(tracker->SetProperty("lvl", 4));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lvl")) << "plain properties are not stored";
    EXPECT_EQ(Properties().back(), (std::pair<std::string, std::string>{"lvl", "4"}));
}

TEST_F(UserPropertiesTrackerTest, ASecondTrackerRemovesItself)
{
    auto* second = engine::GameObject::Create("Second")->AddComponent<UserPropertiesTracker>();
    // The raw pointer must not be read once the component is gone; the Ref turns false instead.
    engine::Ref<UserPropertiesTracker> ref(second);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(UserPropertiesTracker::Instance(), tracker);
}

} // namespace
