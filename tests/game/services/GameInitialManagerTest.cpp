/*
 * Boots the start-up manager with different settings texts and checks which services start, in
 * what order and with which log lines. The first frame reads the settings and asks for the cloud
 * check; the other services follow after a short wait, unless the settings couldn't be read.
 * Evidence comes from two records: the captured log, and the analytics file that LinesOf filters
 * by service and kind. The test at the end leaves the manager out and follows ad events to the
 * analytics and the stored counters.
 */
#include "game/services/GameInitialManager.h"
#include "game/ads/AdHelper.h"
#include "game/services/AnalyticService.h"
#include "game/services/AttributionService.h"
#include "game/services/UserPropertiesTracker.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/WithoutEnvironment.h"

namespace {

class GameInitialManagerTest : public ServicesFixture {
protected:
    // Assembles the scene by hand. The manager's fields are filled after AddComponent but before a
    // frame runs, because its Start reads the settings in the first frame. An empty optional means
    // that no settings were given, as opposed to a text that can't be parsed.
    GameInitialManager* Boot(std::optional<std::string> settings)
    {
        ads = engine::GameObject::Create("AdHelper")->AddComponent<Quorvex::Utils::AdHelper>();
        engine::GameObject::Create("AttributionService")->AddComponent<AttributionService>();
        auto* host = engine::GameObject::Create("GameInitialManager");
        gm = engine::GameObject::Create("GM");
        auto* manager = host->AddComponent<GameInitialManager>();
        manager->settingJson = std::move(settings);
        manager->gmCommand = gm;
        return manager;
    }
    // Index of the first log line holding `part`, or -1.
    int LineOf(const std::string& part) const
    {
        for (std::size_t i = 0; i < logs.size(); ++i)
            if (logs[i].text.find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    engine::GameObject* gm = nullptr;
    Quorvex::Utils::AdHelper* ads = nullptr;
};

TEST_F(GameInitialManagerTest, ServicesStartATenthOfASecondAfterTheCloudCheckInOrder)
{
    auto* manager = Boot(R"({"attribution_dev_key": "dev-key-for-test"})");
    Frames(1); // Start: settings read, cloud check asked for, the routine waits
    EXPECT_FALSE(manager->errorConfig);
    ASSERT_NE(manager->InitSettingData(), nullptr);
    // These settings don't mention enable_gm_tool, so this also checks that it is off by default.
    EXPECT_FALSE(gm->activeSelf()) << "the debug tools start hidden";
    EXPECT_EQ(LineOf("GameInitialManager:InitialService"), -1);
    Frames(4); // 5/60 s: still waiting
    EXPECT_TRUE(LinesOf("attribution", "start").empty());
    EXPECT_FALSE(ads->initialized);
    // Brings the total to eight frames, 8/60 = 0.133 s. The other tests run the same eight to get
    // past the wait.
    Frames(3); // past 0.1 s
    EXPECT_TRUE(ads->initialized);
    const int initial = LineOf("GameInitialManager->GameInitialManager:InitialService");
    const int attribution = LineOf("AttributionService: starting the attribution SDK");
    const int finished = LineOf("GameInitialManager->Finish Initilal all third party services");
    // A missing line gives -1, which would pass as "earlier" than any other. With initial known to
    // be at least 0, the two comparisons below also prove that the other lines exist.
    ASSERT_GE(initial, 0);
    EXPECT_LT(initial, attribution);
    EXPECT_LT(attribution, finished);
    EXPECT_EQ(logs[initial].level, engine::LogLevel::Warning);
    EXPECT_TRUE(AnalyticService::Instance()->IsInitAttributionSuccess());
    const auto opened = LinesOf("attribution");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["name"], "af_open_session");
    EXPECT_EQ(opened[0]["params"]["af_count"], "1");
    EXPECT_FALSE(gm->activeSelf());

    Settle(); // the cloud check ends: defaults set, then the fetch (source missing) fails
    EXPECT_TRUE(Logged("GameInitialManager->SetDefaultValueForRemoteConfig"));
    EXPECT_TRUE(Logged("GameInitialManager->OnRemoteConfigFetchComplete:False"));
    EXPECT_TRUE(Logged("Get Remote Config ==>"));
    auto* cloudManager = CloudServicesManager::Instance();
    // No remote.json was written, so the values read here are the defaults that the manager set,
    // still active after the failed fetch.
    EXPECT_EQ(cloudManager->GetStringValueRemoteConfig("qrv_test_value"), "default value");
    EXPECT_EQ(cloudManager->GetIntValueRemoteConfig("default_max_games_between_interstitial_ads"), 1);
    EXPECT_EQ(cloudManager->GetFloatValueRemoteConfig("delay_in_seconds_between_interstitial_ads"), 2.f);
    EXPECT_EQ(cloudManager->GetStringValueRemoteConfig("variable_not_setup_in_remote_config"), "not setup variable");
}

TEST_F(GameInitialManagerTest, ASingleKeySettingsFileStartsEverythingWithDefaultsAndShowsTheTools)
{
    // Keeps a key set on the machine out of the test, since mediation_android_key is expected to
    // be empty below.
    zs_test::WithoutEnvironment noKey("ZS_MEDIATION_KEY");
    auto* manager = Boot(R"({"enable_gm_tool": true})");
    Frames(8);
    EXPECT_FALSE(manager->errorConfig);
    EXPECT_TRUE(gm->activeSelf());
    EXPECT_EQ(manager->InitSettingData()->mediation_android_key, "");
    EXPECT_TRUE(Development::isActiveLog);
    EXPECT_TRUE(Logged("GameInitialManager->Finish Initilal all third party services"));
    // The session is opened although the settings text holds no attribution key.
    EXPECT_EQ(LinesOf("attribution").size(), 1u);
}

TEST_F(GameInitialManagerTest, SettingsThatAreNotJsonStartNoServiceButTheCloud)
{
    auto* manager = Boot(std::string("this is { not json"));
    Frames(1);
    EXPECT_TRUE(manager->errorConfig);
    const int error = LineOf("Qrv GameInitialManager Exception:");
    ASSERT_GE(error, 0);
    EXPECT_EQ(logs[error].level, engine::LogLevel::Error);
    // 1 + 7 frames again pass the tenth of a second; by then the routine must have logged its
    // warning instead of starting the services.
    Frames(7);
    const int warning =
        LineOf("GameInitialManager->Qrv Cannot Initial any Service dueto Error setting Json, please drag "
               "BuildGame/BuildSetting.json to GameInitialManager->settingJson");
    ASSERT_GE(warning, 0);
    EXPECT_EQ(logs[warning].level, engine::LogLevel::Warning);
    EXPECT_FALSE(Logged("GameInitialManager:InitialService"));
    EXPECT_TRUE(LinesOf("attribution", "start").empty());
    EXPECT_FALSE(ads->initialized);
    Settle();
    EXPECT_TRUE(Logged("GameInitialManager->SetDefaultValueForRemoteConfig")) << "the cloud starts anyway";
}

TEST_F(GameInitialManagerTest, MissingSettingsAreReportedLikeUnreadableOnes)
{
    auto* manager = Boot(std::nullopt);
    Frames(8);
    EXPECT_TRUE(manager->errorConfig);
    EXPECT_TRUE(Logged("GameInitialManager->Qrv Cannot Initial any Service"));
}

TEST_F(GameInitialManagerTest, WithTheLogSwitchOffStartUpWritesNoLinesAndSilencesTheDevelopmentLog)
{
    Boot(R"({"enable_log_analytics": false})");
    Frames(8);
    EXPECT_FALSE(Logged("GameInitialManager:InitialService"));
    EXPECT_FALSE(Logged("Finish Initilal all third party services"));
    // The setting ends up in a static flag that outlives this test; the fixture's set-up and
    // tear-down put it back to true.
    EXPECT_FALSE(Development::isActiveLog);
    // Leaves only the direct call below to be judged. Level 2 is written as a warning while the
    // switch is on, so an empty log is the switch's doing.
    logs.clear();
    Development::Log("GameInitialManager->SetDefaultValueForRemoteConfig", 2);
    EXPECT_TRUE(logs.empty());
    EXPECT_EQ(LinesOf("attribution").size(), 1u) << "the services still start";
}

TEST_F(ServicesFixture, AdEventsReachTheAnalyticsAndTheirCounters)
{
    // The cloud check is what enables the analytics, so it is settled before the ads raise their
    // events.
    MakeCloudManager()->Init();
    Settle();
    engine::GameObject::Create("Tracker")->AddComponent<UserPropertiesTracker>();
    auto* ads = engine::GameObject::Create("AdHelper")->AddComponent<Quorvex::Utils::AdHelper>();
    ads->EventFullAds_Enter();
    ads->EventFullAds_Show(Quorvex::Utils::ClickShowAdsType::IntertitialAds);
    const auto events = LinesOf("cloud");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "fullads_enter");
    EXPECT_EQ(events[1]["name"], "fullads_show");
    EXPECT_EQ(events[1]["params"]["ClickType"], "Intertitial");
    // Each event is written once per receiving service: two events give two cloud lines and two
    // engine lines, and none for attribution.
    EXPECT_EQ(LinesOf("engine").size(), 2u);
    EXPECT_TRUE(LinesOf("attribution").empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("fullads_show"), 1);
    // Entering has no counter. HasKey tells a key that was never written from a stored 0, which
    // GetInt alone could not.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("fullads_enter"));
}

} // namespace
