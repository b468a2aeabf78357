/*
 * Runs the ad panel over the simulated network and follows a rewarded video from opening to close,
 * once left early and once watched through. The network raises its notifications as frames pass,
 * the panel shows them as title, countdown, hint and close button, and the test presses that
 * button as a player would. Frame counts stand for time at 60 frames per second.
 */
#include "game/ads/AdPanel.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/SimulatedMediationSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scene/AdPanelBuilder.h"
#include "support/EngineFixture.h"
#include <gtest/gtest.h>

namespace {

// The panel built as in the game, over the local network installed for the game to find.
class AdPanelTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::MediationSettings s;
        s.rewardedLoadSeconds = 0.5;
        s.rewardedSeconds = 10.0;
        s.closeButtonSeconds = 3.0;
        // Install takes ownership, so the raw pointer kept here is good only until TearDown
        // uninstalls the network.
        auto owned = std::make_unique<engine::SimulatedMediationSdk>(s);
        sdk = owned.get();
        engine::MediationSdk::Install(std::move(owned));
        sdk->Init("k", engine::AdUnit::RewardedVideo);
        AdPanelBuilder::Build();
        panel = engine::FindObjectOfType<AdPanel>();
        sdk->rewardedRewarded.Add(this, "r", [this](const engine::RewardPlacement&) { ++rewards; });
        // 40 frames are 0.67 s, enough for the 0.5 s load of the first video.
        Frames(40);
    }
    void TearDown() override
    {
        engine::MediationSdk::Uninstall();
        EngineFixture::TearDown();
    }

    engine::SimulatedMediationSdk* sdk = nullptr;
    AdPanel* panel = nullptr;
    int rewards = 0;
};

TEST_F(AdPanelTest, RewardedVideoCoversTheScreenCountsDownAndClosesEarlyWithoutReward)
{
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->screen->activeSelf());
    sdk->ShowRewardedVideo();
    // A third of a second in, 9.67 s are left, and the countdown rounds up to 10.
    Frames(20);
    ASSERT_TRUE(panel->screen->activeSelf());
    EXPECT_EQ(panel->title->text(), "Rewarded video");
    EXPECT_EQ(panel->countdown->text(), "10");
    EXPECT_FALSE(panel->closeButton->gameObject()->activeSelf());
    // Now 200 frames or 3.33 s have passed: the close button is out after its 3 s, and the
    // remaining 6.67 s read as 7.
    Frames(180);
    ASSERT_TRUE(panel->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(panel->countdown->text(), "7");
    EXPECT_TRUE(Logged("Ads panel: close button at "));
    panel->closeButton->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(panel->screen->activeSelf());
    EXPECT_EQ(sdk->Showing(), nullptr);
    // Another 10 s, the full length of the video, to show that no reward arrives after the early
    // close.
    Frames(600);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdPanelTest, VideoWatchedToItsEndEarnsTheRewardBeforeTheClose)
{
    sdk->ShowRewardedVideo();
    // 620 frames are 10.33 s, just past the end of the 10 s video; the reward counts while the
    // panel is still open.
    Frames(20 + 600);
    ASSERT_TRUE(panel->screen->activeSelf());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(panel->countdown->text(), "");
    EXPECT_NE(panel->hint->text().find("Reward earned"), std::string::npos);
    panel->closeButton->onClick.Invoke();
    Frames(2);
    EXPECT_FALSE(panel->screen->activeSelf());
}

} // namespace
