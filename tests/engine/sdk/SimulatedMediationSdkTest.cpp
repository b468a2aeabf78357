/*
 * Plays the simulated ad network through stepped frames and compares the events it raises, in
 * order, with the settings it was given. Start builds the network, listens to it and starts two ad
 * units; Seconds then lets loading, opening, playing and closing happen, and the listeners append
 * to one shared list. Rewarded videos load without being asked for, while an interstitial needs a
 * load call. The last test reads settings from JSON and needs no network object.
 */
#include "engine/sdk/SimulatedMediationSdk.h"
#include "support/EngineFixture.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>

namespace {

using engine::AdUnit;
using engine::MediationSettings;
using engine::SimulatedMediationSdk;

// The local ad network with its rewarded-video events written down in order.
class SimulatedMediationSdkTest : public EngineFixture {
protected:
    // Listeners go on before Init, so an event raised while a unit starts is recorded too. Calling
    // this again replaces the earlier network but keeps the list, which a test with several cases
    // clears itself.
    void Start(MediationSettings s)
    {
        sdk = std::make_unique<SimulatedMediationSdk>(s);
        sdk->rewardedOpened.Add(this, "r", [this] { seen.push_back("opened"); });
        sdk->rewardedEnded.Add(this, "r", [this] { seen.push_back("ended"); });
        sdk->rewardedRewarded.Add(this, "r", [this](const engine::RewardPlacement&) { seen.push_back("rewarded"); });
        sdk->rewardedClosed.Add(this, "r", [this] { seen.push_back("closed"); });
        sdk->rewardedShowFailed.Add(
            this, "r", [this](const engine::MediationError& e) { seen.push_back("failed " + std::to_string(e.code)); });
        sdk->interstitialLoadFailed.Add(this, "r", [this](const engine::MediationError& e) {
            seen.push_back("load failed " + std::to_string(e.code));
        });
        sdk->Init("k", AdUnit::Interstitial);
        sdk->Init("k", AdUnit::RewardedVideo);
    }
    void TearDown() override
    {
        // The network goes before the engine fixture it runs on is taken down.
        sdk.reset();
        EngineFixture::TearDown();
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame where the cast alone
    // would cut down: 2.1 s gives 126.5, so 126 frames, even if the product lands just under 126.
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    std::unique_ptr<SimulatedMediationSdk> sdk;
    std::vector<std::string> seen;
};

TEST_F(SimulatedMediationSdkTest, RewardedVideoEndsGrantsAndClosesInTheOrderTheSettingsSay)
{
    // The video lasts 6 s. A viewer who leaves at 10 s has seen it end and gets the reward, before
    // or after the close as the setting says; one who leaves at 4 s gets neither the end nor the
    // reward.
    struct Case {
        std::optional<double> closesAfter;
        bool rewardAfterClose;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {10.0, false, {"opened", "ended", "rewarded", "closed"}},
        {10.0, true, {"opened", "ended", "closed", "rewarded"}},
        {4.0, false, {"opened", "closed"}},
    };
    for (const Case& c : cases) {
        MediationSettings s;
        s.rewardedSeconds = 6.0;
        s.viewerClosesAfter = c.closesAfter;
        s.rewardAfterClose = c.rewardAfterClose;
        seen.clear();
        Start(s);
        // Time enough for the first video to load; the same wait after the close covers the next
        // one.
        Seconds(2.1);
        ASSERT_TRUE(sdk->IsRewardedVideoAvailable());
        sdk->ShowRewardedVideo();
        EXPECT_FALSE(sdk->IsRewardedVideoAvailable());
        Seconds(12);
        EXPECT_EQ(seen, c.order);
        EXPECT_EQ(sdk->Showing(), nullptr);
        Seconds(2.1);
        EXPECT_TRUE(sdk->IsRewardedVideoAvailable()) << "the next video loads after the close";
    }
}

TEST_F(SimulatedMediationSdkTest, CloseButtonWorksOnlyAfterItAppears)
{
    MediationSettings s;
    s.closeButtonSeconds = 3.0;
    s.rewardedSeconds = 15.0;
    Start(s); // not headless and no viewer setting: the player closes the ad
    Seconds(2.1);
    sdk->ShowRewardedVideo();
    Seconds(1);
    ASSERT_NE(sdk->Showing(), nullptr);
    // About 1 s after the show, with the button due at 3 s, so this request is dropped, not kept
    // for later. The second request, about 4 s after the show, closes the ad.
    sdk->CloseShownAd();
    Seconds(1);
    EXPECT_NE(sdk->Showing(), nullptr) << "no close button yet";
    Seconds(2);
    sdk->CloseShownAd();
    Seconds(0.1);
    EXPECT_EQ(sdk->Showing(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(SimulatedMediationSdkTest, WithoutNetworkLoadsFailWithTheNetworkCode)
{
    MediationSettings s;
    s.network = false;
    Start(s);
    sdk->LoadInterstitial();
    Seconds(8);
    EXPECT_FALSE(sdk->IsRewardedVideoAvailable());
    // The whole list is this one entry: the rewarded video's failure to load raises none of the
    // recorded events and only shows as not being available.
    EXPECT_EQ(seen, (std::vector<std::string>{"load failed 520"}));
    sdk->ShowRewardedVideo();
    Seconds(0.1);
    EXPECT_EQ(seen.back(), "failed 509");
}

// A show asked for while another ad was still opening: the later one fails when its turn comes,
// and the ad on screen still runs to its end and closes.
TEST_F(SimulatedMediationSdkTest, AnAdOpeningOverAnotherFailsAndLeavesItRunning)
{
    // With 4 s to open, the video asked for at 2.1 s opens at 6.1 s and the interstitial asked for
    // at 3.1 s is due at 7.1 s. The checks at 6.6 s and 7.6 s fall on either side of that turn,
    // and the viewer closes the video near 14.1 s.
    MediationSettings s;
    s.openSeconds = 4.0;
    s.interstitialLoadSeconds = 1.0;
    s.rewardedSeconds = 6.0;
    s.viewerClosesAfter = 8.0;
    Start(s);
    std::vector<int> interstitialFailures;
    sdk->interstitialShowFailed.Add(this, "i",
                                    [&](const engine::MediationError& e) { interstitialFailures.push_back(e.code); });
    sdk->LoadInterstitial();
    Seconds(2.1);
    sdk->ShowRewardedVideo();
    Seconds(1);
    sdk->ShowInterstitial(); // nothing on screen yet: taken, opens 4 s later
    Seconds(3.5);
    ASSERT_NE(sdk->Showing(), nullptr);
    EXPECT_EQ(sdk->Showing()->unit, AdUnit::RewardedVideo);
    Seconds(1);
    EXPECT_EQ(interstitialFailures, std::vector<int>{1036});
    Seconds(8);
    EXPECT_EQ(sdk->Showing(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "ended", "rewarded", "closed"}));
    // The refused interstitial isn't counted as shown.
    EXPECT_EQ(sdk->adsShown(), 1);
}

TEST_F(SimulatedMediationSdkTest, UnitsNotStartedRefuseTheirCalls)
{
    // Made without Start, so Init has run for no unit and each call throws instead of raising a
    // failure event.
    sdk = std::make_unique<SimulatedMediationSdk>();
    EXPECT_THROW(sdk->LoadInterstitial(), engine::SdkError);
    EXPECT_THROW(sdk->ShowRewardedVideo(), engine::SdkError);
    EXPECT_THROW(sdk->LoadBanner({}), engine::SdkError);
}

TEST(MediationSettings, ReadsWhatIsGivenKeepsTheRestAndRefusesBadValues)
{
    std::string error;
    auto s = MediationSettings::Parse(
        R"({"fill_rate": 1.5, "network": false, "viewer_closes_after": 2, "no_fill_error": {"code": 7}})", error);
    ASSERT_TRUE(s) << error;
    // A rate above 1 is cut to 1, not refused; a rate of the wrong type is refused below.
    EXPECT_EQ(s->fillRate, 1.0);
    EXPECT_FALSE(s->network);
    EXPECT_EQ(s->viewerClosesAfter, 2.0);
    EXPECT_EQ(s->noFill.code, 7);
    // A nested object is merged field by field: giving only the code leaves the default
    // description.
    EXPECT_EQ(s->noFill.description, "No ads to show");
    EXPECT_EQ(s->rewardedSeconds, 15.0);

    // In turn a wrong value type, JSON that isn't an object, and broken JSON. The error is cleared
    // each time so that an old reason can't pass for a new one.
    for (const char* bad : {R"({"fill_rate": "half"})", "[1, 2]", "{fill"}) {
        error.clear();
        EXPECT_FALSE(MediationSettings::Parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(MediationSettings::Load(zs_test::ScratchDir() + "/missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

} // namespace
