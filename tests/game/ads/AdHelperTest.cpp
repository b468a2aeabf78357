/*
 * Drives the ad manager through whole interstitial, rewarded and banner requests and checks its
 * callbacks, its event log and what it asks of the provider. Each request goes in through
 * AskInterstitial or AskVideo; the test then plays the network by raising provider notifications,
 * or lets time run until the manager gives up. Two clocks shape the cases: an unshown interstitial
 * is asked again every 3 s and fails at 12 s, and a rewarded video that has not opened within 3 s
 * is replaced by an interstitial. The counters and the event list come from the fixture.
 */
#include "AdsFixture.h"
#include <gtest/gtest.h>

using Quorvex::Utils::ClickShowAdsType;
using Quorvex::Utils::ConvertTypeClick;
using Quorvex::Utils::ConvertTypeReward;
using Quorvex::Utils::RewardType;

namespace {

class AdHelperTest : public AdsFixture {
protected:
    // Both outcomes land in the fixture's counters, so a test can tell paid, failed and unanswered
    // (both zero) apart.
    void AskInterstitial(ClickShowAdsType kind = ClickShowAdsType::IntertitialAds)
    {
        ads->ShowInterstitial([this] { ++watched; }, [this] { ++failed; }, kind);
    }
    void AskVideo(RewardType type = RewardType::Continue)
    {
        ads->ShowRewardVideo(
            type, [this] { ++watched; }, [this] { ++failed; });
    }
};

TEST_F(AdHelperTest, StartedProviderServesBothKinds)
{
    ASSERT_NE(provider, nullptr);
    // The single fake provider is registered in both lists.
    EXPECT_EQ(ads->interstitialProviders.size(), 1u);
    EXPECT_EQ(ads->RewardVideoProviderCount(), 1);
    EXPECT_TRUE(ads->InterstitialVideoAvailable());
    // Availability follows the provider's current answer and is not remembered from the start.
    provider->rewardAvailable = false;
    EXPECT_FALSE(ads->RewardVideoAvailable());
    // A second start changes nothing.
    ads->Initialize("key", nullptr);
    EXPECT_EQ(ads->interstitialProviders.size(), 1u);
}

TEST_F(AdHelperTest, InterstitialThatNeverShowsIsAskedAgainEveryThreeSecondsThenFails)
{
    Frames(1);
    // Taken right before the request, so ask number i is due at t0 + 3 * i.
    const double t0 = engine::Time::timeAsDouble();
    AskInterstitial();
    EXPECT_EQ(events,
              (std::vector<std::string>{"fullads_enter", "fullads_click", "fullads_request", "fullads_user_all_show"}));
    // Just before 12 s nothing has failed; just after, the asks at 0, 3, 6, 9 and 12 s have gone
    // out and the failure comes with the fifth.
    Seconds(11.9);
    EXPECT_EQ(failed, 0);
    Seconds(0.2);
    ASSERT_EQ(provider->interstitialAsks.size(), 5u);
    constexpr double kOnAFrame = 0.02; // each ask waits for a frame: 1/60 s, rounded up
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(provider->interstitialAsks[i] - t0, 3.0 * i, kOnAFrame) << i;
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Count("fullads_fail_load"), 1);
    Seconds(10);
    EXPECT_EQ(provider->interstitialAsks.size(), 5u) << "no asking after the request failed";
}

TEST_F(AdHelperTest, ShownInterstitialStopsTheRetriesAndItsClosePays)
{
    AskInterstitial();
    Seconds(1);
    ads->OnInterstitialShowSuccess();
    provider->OnInterstitialClosed();
    // Longer than the 12 s after which an unshown request fails, so a retry timer still running
    // would show up here.
    Seconds(15);
    EXPECT_EQ(provider->interstitialAsks.size(), 1u);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(Count("fullads_show ClickType=Intertitial"), 1);
    EXPECT_EQ(Count("fullads_finish ClickType=Intertitial"), 1);
}

TEST_F(AdHelperTest, RewardedVideoThatDoesNotOpenTurnsIntoAnInterstitialThatStillPays)
{
    AskVideo(RewardType::MultiplyRewards);
    EXPECT_EQ(provider->rewardAsks, 1);
    // The two waits straddle the 3 s time-out, at 2.9 s and 3.1 s.
    Seconds(2.9);
    EXPECT_TRUE(provider->interstitialAsks.empty());
    Seconds(0.2);
    // The time-out of a video is logged under the interstitial's event name, next to the video's
    // own load failure.
    EXPECT_EQ(Count("fullads_request_fail Error=Time out"), 1);
    EXPECT_EQ(Count("videoads_fail_load"), 1);
    ASSERT_EQ(provider->interstitialAsks.size(), 1u);
    EXPECT_EQ(ads->clickShowAdsType, ClickShowAdsType::NoRewardCallIntertitial);
    EXPECT_FALSE(ads->LoadingRewardVideo());
    ads->OnInterstitialShowSuccess();
    provider->OnInterstitialClosed();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Count("fullads_finish ClickType=NoRewardCallIntertitial"), 1);
}

TEST_F(AdHelperTest, SecondRewardedRequestWhileOneRunsIsDropped)
{
    AskVideo();
    int otherWatched = 0;
    // The dropped request still logs its entry, hence two enters but one click. It must not
    // overwrite the reward type or the callbacks of the running one, and its own callback is not
    // called.
    ads->ShowRewardVideo(
        RewardType::Ruby, [&] { ++otherWatched; }, nullptr);
    EXPECT_EQ(provider->rewardAsks, 1);
    EXPECT_EQ(Count("videoads_enter"), 2);
    EXPECT_EQ(Count("videoads_click"), 1);
    EXPECT_EQ(ads->typeReward, RewardType::Continue);
    // Opened, ended and rewarded are enough to pay; no close is needed.
    provider->OnRewardVideoOpened();
    provider->OnRewardedVideoAdEnded();
    provider->OnRewardedVideoAdRewarded();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(otherWatched, 0);
    EXPECT_EQ(Count("videoads_finish reward=Continue ClickType=RewardAds"), 1);
}

TEST_F(AdHelperTest, VideoSeenToItsEndPaysOnceWhateverOrderTheCloseAndGrantCome)
{
    struct Case {
        const char* name;
        bool grantFirst;
    };
    for (Case c : {Case{"grant then close", true}, Case{"close then grant", false}}) {
        // Both orders run on the same manager, so the counters restart, and the second pass also
        // shows that a finished request leaves room for a new one.
        watched = failed = 0;
        AskVideo();
        provider->OnRewardVideoOpened();
        provider->OnRewardedVideoAdEnded();
        if (c.grantFirst) provider->OnRewardedVideoAdRewarded();
        provider->OnRewardVideoClosed();
        if (!c.grantFirst) provider->OnRewardedVideoAdRewarded();
        // Outlasts the 3 s time-out, so a late timer that paid or failed a second time would be
        // counted.
        Seconds(4);
        EXPECT_EQ(watched, 1) << c.name;
        EXPECT_EQ(failed, 0) << c.name;
        EXPECT_FALSE(ads->LoadingRewardVideo()) << c.name;
    }
}

TEST_F(AdHelperTest, VideoClosedBeforeItsEndPaysNothingAndReportsTheFailure)
{
    AskVideo();
    // The ended notification is left out on purpose: closing without it makes the request fail.
    provider->OnRewardVideoOpened();
    provider->OnRewardVideoClosed();
    provider->OnRewardedVideoAdRewarded(); // a late grant changes nothing
    Seconds(4);
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(provider->interstitialAsks.empty());
}

TEST_F(AdHelperTest, FailedVideoWithNoOtherProviderFallsBackToAnInterstitial)
{
    AskVideo();
    provider->OnRewardedVideoAdShowFailed();
    EXPECT_EQ(Count("videoads_fail_load"), 1);
    ASSERT_EQ(provider->interstitialAsks.size(), 1u);
    EXPECT_EQ(ads->clickShowAdsType, ClickShowAdsType::NoRewardCallIntertitial);
    // Starts the log afresh, so the counts below cover only what the expiring timer adds.
    events.clear();
    Seconds(3.1);
    // The rewarded time-out still expires but finds the request over.
    EXPECT_EQ(Count("fullads_request_fail Error=Time out"), 1);
    EXPECT_EQ(Count("videoads_fail_load"), 0);
}

TEST_F(AdHelperTest, NoProviderMeansOnlyTheEntryEventAndNoCallback)
{
    ads->interstitialProviders.clear();
    ads->rewardVideoProviders.clear();
    AskInterstitial();
    AskVideo();
    // Past both the 3 s and the 12 s limit, so neither timer was started. The caller gets no
    // answer at all, neither success nor failure.
    Seconds(15);
    EXPECT_EQ(events, (std::vector<std::string>{"fullads_enter", "videoads_enter"}));
    EXPECT_EQ(watched + failed, 0);
}

TEST_F(AdHelperTest, BannerGoesToTheFirstVideoProviderAt350By100)
{
    ads->ShowBannerAds(RewardType::Ruby, Quorvex::Utils::AdsBannerPosition::TOP, nullptr, nullptr);
    ads->ShowBannerAdsPlacement(RewardType::Ruby, Quorvex::Utils::AdsBannerPosition::BOTTOM, "menu", nullptr, nullptr);
    // Both calls ask for the same size whatever the position or placement.
    EXPECT_EQ(provider->banners, (std::vector<std::pair<int, int>>{{350, 100}, {350, 100}}));
    provider->OnBannerAdLoaded();
    EXPECT_EQ(Count("bannerads_show"), 1);
}

TEST_F(AdHelperTest, VideoThatOpensAfterItsTimeOutIsWhatPaysNotTheStandIn)
{
    AskVideo();
    Seconds(3.1); // timed out: an interstitial stands in
    ASSERT_EQ(provider->interstitialAsks.size(), 1u);
    provider->OnRewardVideoOpened(); // the video comes after all
    Seconds(13); // the stand-in's retries would have failed it by now
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(provider->interstitialAsks.size(), 1u);
    provider->OnRewardedVideoAdEnded();
    provider->OnRewardedVideoAdRewarded();
    provider->OnRewardVideoClosed();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Count("videoads_finish reward=Continue ClickType=RewardAds"), 1);
}

TEST(AdTypeNames, MembersAndOutsiders)
{
    EXPECT_EQ(ConvertTypeReward(RewardType::Ruby), "Ruby");
    EXPECT_EQ(ConvertTypeReward(RewardType::MultiplyRewards), "MultiplyRewards");
    // Values that are not members of the enum give an empty name.
    EXPECT_EQ(ConvertTypeReward(static_cast<RewardType>(5)), "");
    EXPECT_EQ(ConvertTypeClick(ClickShowAdsType::IntertitialAds), "Intertitial");
    EXPECT_EQ(ConvertTypeClick(ClickShowAdsType::RewardVideoAds), "RewardAds");
    EXPECT_EQ(ConvertTypeClick(static_cast<ClickShowAdsType>(-1)), "");
}

} // namespace
