/*
 * Checks the layer that game screens call for ads: it passes a request to the ad manager and tells
 * the registered listeners whether it succeeded. Listeners are used up by one answer, so a test
 * registers again for each request. A paid video answers a quarter of a second later, while an
 * interstitial that cannot start answers inside the call.
 */
#include "game/ads/AdsController.h"
#include "AdsFixture.h"
#include "engine/storage/Application.h"
#include <gtest/gtest.h>

using Quorvex::Utils::RewardType;

namespace {

class AdsControllerTest : public AdsFixture {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        // Created after the base set-up, so the ad manager is already there.
        triggers = engine::GameObject::Create("AdsController")->AddComponent<AdsController>();
    }
    void TearDown() override
    {
        // The override is shared by the whole process and would otherwise reach the tests that
        // follow.
        engine::Application::SetInternetReachabilityOverride(std::nullopt);
        AdsFixture::TearDown();
    }
    void Listen(const std::string& key)
    {
        // Writes the key with "+" for success and "-" for failure, so the list shows who was told
        // what and in which order.
        triggers->VideoStatusAction.Add(this, key, [this, key](bool s) { heard.push_back(key + (s ? "+" : "-")); });
    }

    AdsController* triggers = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdsControllerTest, WatchedVideoNotifiesEveryListenerOnceQuarterOfASecondLater)
{
    Listen("a");
    Listen("b");
    ASSERT_TRUE(triggers->ShowRewardAd(RewardType::Continue, nullptr, StateInApplication::continueGame));
    provider->OnRewardVideoOpened();
    provider->OnRewardedVideoAdEnded();
    provider->OnRewardedVideoAdRewarded();
    provider->OnRewardVideoClosed();
    // 14 frames stay under the 0.25 s delay and two more reach 0.267 s.
    Frames(14); // 0.233 s
    EXPECT_TRUE(heard.empty());
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a+", "b+"}));
    EXPECT_FALSE(triggers->VideoStatusAction.HasHandlers());
    EXPECT_EQ(triggers->rewardsPaid(), 1);
    // One more second shows that nobody is told twice.
    Frames(60);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(AdsControllerTest, NoVideoReadyOpensTheNoticeAndNotifiesNobody)
{
    provider->rewardAvailable = false;
    // Starts at a value the request does not use, so reading mainMenu below proves that the notice
    // was raised with the caller's state.
    StateInApplication noticeState = StateInApplication::none;
    triggers->NoVideoNotice.Add(this, "n", [&](StateInApplication s, engine::CanvasGroup*) { noticeState = s; });
    Listen("a");
    EXPECT_FALSE(triggers->ShowRewardAd(RewardType::Ruby, nullptr, StateInApplication::mainMenu));
    EXPECT_EQ(noticeState, StateInApplication::mainMenu);
    Frames(60);
    EXPECT_TRUE(heard.empty());
    // The request stops before the provider, and the listeners stay silent because the notice is
    // the only answer.
    EXPECT_EQ(provider->rewardAsks, 0);
}

TEST_F(AdsControllerTest, InterstitialWithoutNetworkOrProviderFailsBeforeTheCallReturns)
{
    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::NotReachable);
    Listen("a");
    triggers->ShowInterstitialAd();
    // No frame runs between the call and this check, so the failure has to arrive synchronously.
    EXPECT_EQ(heard, (std::vector<std::string>{"a-"}));
    // With the network back, the second failure can come only from the provider not being ready.
    // Listener "a" is already used up and hears nothing more.
    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    provider->interstitialReady = false;
    Listen("b");
    triggers->ShowInterstitialAd();
    EXPECT_EQ(heard, (std::vector<std::string>{"a-", "b-"}));
    EXPECT_TRUE(provider->interstitialAsks.empty());
}

TEST_F(AdsControllerTest, FailingInterstitialNotifiesOnceThoughTheManagerFailsAgain)
{
    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Listen("a");
    triggers->ShowInterstitialAd();
    provider->OnInterstitialRequestFailed();
    // The repeated failure, and the manager's own giving up at 12 s within the 13 s below, must
    // find no listener left.
    provider->OnInterstitialRequestFailed();
    Frames(60 * 13);
    EXPECT_EQ(heard, (std::vector<std::string>{"a-"}));
    EXPECT_EQ(triggers->rewardsPaid(), 0);
}

} // namespace
