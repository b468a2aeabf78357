/*
 * Tests the adapter between the game's provider interface and the mediation network, using the
 * simulated network and game time instead of real ads. Start builds both, counts the adapter's
 * notifications and runs its start routine on a host object. Afterwards the adapter loads
 * interstitials ahead by itself, the first going out at 1 s, and the tests call show at chosen
 * moments of that cycle. Keeping the two apart matters: a load ahead ends in a success
 * notification, and only an explicit show puts an ad on screen.
 */
#include "game/ads/AdsMediationNetwork.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/sdk/SimulatedMediationSdk.h"
#include "support/EngineFixture.h"
#include <gtest/gtest.h>

using Quorvex::Utils::AdsBannerPosition;
using Quorvex::Utils::AdsBannerSize;
using Quorvex::Utils::AdsMediationNetwork;

namespace {

// Needed only because a coroutine has to run on a behaviour.
struct Host : engine::MonoBehaviour { };

// The adapter over the local ad network, started on a host object, with its notifications counted.
class AdsMediationNetworkTest : public EngineFixture {
protected:
    void Start(engine::MediationSettings settings = {})
    {
        // Set after the caller's settings, so every shown ad closes by itself after one second
        // whatever a test passes in.
        settings.viewerClosesAfter = 1.0;
        sdk = std::make_unique<engine::SimulatedMediationSdk>(settings);
        adapter = std::make_unique<AdsMediationNetwork>(*sdk);
        // The handlers go on before the start routine, which raises OnInitialized before Start
        // returns.
        adapter->OnInitialized.Add(this, "n", [this] { ++initialized; });
        adapter->OnInterstitialRequestFailed.Add(this, "n", [this] { ++requestFailed; });
        adapter->OnInterstitialRequestSuccess.Add(this, "n", [this] { ++requestSuccess; });
        adapter->OnInterstitialShowSuccess.Add(this, "n", [this] { ++shown; });
        adapter->OnBannerAdLoadFailed.Add(this, "n", [this] { ++bannerFailed; });
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        host->StartCoroutine(adapter->Initialize("app-key-7731", nullptr));
    }
    void TearDown() override
    {
        // The adapter refers to the network object and has to go first.
        adapter.reset();
        sdk.reset();
        // The switches are static, so a test that turns banners off would otherwise change the
        // next one.
        AdsMediationNetwork::switches = {};
        EngineFixture::TearDown();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

    std::unique_ptr<engine::SimulatedMediationSdk> sdk;
    std::unique_ptr<AdsMediationNetwork> adapter;
    Host* host = nullptr;
    int initialized = 0, requestFailed = 0, requestSuccess = 0, shown = 0, bannerFailed = 0;
};

TEST_F(AdsMediationNetworkTest, StartsItsUnitsWithTheKeyAndNeverLogsIt)
{
    Start();
    // No frame has run yet: the start completes within StartCoroutine.
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(adapter->initialized);
    EXPECT_TRUE(sdk->UnitStarted(engine::AdUnit::Interstitial));
    EXPECT_TRUE(sdk->UnitStarted(engine::AdUnit::Banner));
    EXPECT_EQ(sdk->userId(), sdk->AdvertiserId());
    // The rewarded unit waits for the first interstitial load, two seconds in.
    EXPECT_FALSE(sdk->UnitStarted(engine::AdUnit::RewardedVideo));
    EXPECT_TRUE(Logged("Ads init notthing"));
    Seconds(2.1);
    EXPECT_TRUE(sdk->UnitStarted(engine::AdUnit::RewardedVideo));
    EXPECT_FALSE(adapter->IsRewardVideoAvailable()) << "its first video is still loading";
    Seconds(2.1);
    EXPECT_TRUE(adapter->IsRewardVideoAvailable());
    // The key was handed over in Start, so finding it anywhere in the log means that some step
    // wrote it out.
    EXPECT_FALSE(Logged("app-key-7731"));
}

TEST_F(AdsMediationNetworkTest, FailedStartIsSwallowedAndLeavesTheProviderUnready)
{
    engine::MediationSettings s;
    s.initFails = true;
    Start(s);
    // OnInitialized is raised even for a failed start, so it says that the attempt is over, not
    // that ads can be shown. Readiness has to be asked for separately.
    EXPECT_EQ(initialized, 1);
    EXPECT_FALSE(adapter->IsInterstitialReady());
    EXPECT_FALSE(adapter->IsRewardVideoReady());
    Seconds(3);
}

TEST_F(AdsMediationNetworkTest, ThreeFailedLoadsEndTheRequest)
{
    Start();
    // One more failure is scripted than the adapter may use, so the count of 3 below comes from
    // its own limit and not from the script running out.
    sdk->ScriptLoads(engine::AdUnit::Interstitial, {false, false, false, false});
    Seconds(1.5); // the first load ahead goes out at 1 s
    EXPECT_EQ(sdk->loadsAnswered(engine::AdUnit::Interstitial), 0);
    adapter->ShowInterstitial(); // a load is pending: nothing more
    Seconds(5);
    EXPECT_EQ(sdk->loadsAnswered(engine::AdUnit::Interstitial), 3);
    // The failure is reported once for each failed load, not once for the whole request.
    EXPECT_EQ(requestFailed, 3);
    EXPECT_FALSE(adapter->requestingInterstitial);
    EXPECT_FALSE(adapter->showingInterstitial);
}

TEST_F(AdsMediationNetworkTest, ShowWhileALoadIsPendingShowsOnceWhenItArrives)
{
    engine::MediationSettings s;
    s.interstitialLoadSeconds = 2.0;
    Start(s);
    Seconds(1.1); // the load ahead is out, due at 3 s
    adapter->ShowInterstitial();
    // Repeated shows during a pending load start no second load, as the single success below
    // confirms.
    adapter->ShowInterstitial();
    EXPECT_TRUE(adapter->requestingInterstitial);
    // This brings the clock to 3.6 s, past the arrival at 3 s.
    Seconds(2.5);
    EXPECT_EQ(requestSuccess, 1);
    EXPECT_EQ(shown, 0) << "the load ahead was not asked to show";
    adapter->ShowInterstitial();
    Seconds(0.5);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sdk->adsShown(), 1);
    adapter->ShowInterstitial(); // on screen already: refused by the network
    // Covers the viewer's close after 1 s and the 2 s load that follows it.
    Seconds(3);
    EXPECT_EQ(sdk->adsShown(), 1);
    // After the close the next one loads ahead.
    EXPECT_TRUE(adapter->IsInterstitialReady());
    EXPECT_TRUE(sdk->IsInterstitialReady());
}

TEST_F(AdsMediationNetworkTest, ShowOfNothingLoadedLoadsThenShows)
{
    engine::MediationSettings s;
    s.interstitialLoadSeconds = 0.5;
    Start(s);
    sdk->ScriptLoads(engine::AdUnit::Interstitial, {false, true});
    Seconds(1.2); // the load ahead failed once and loads again
    adapter->ShowInterstitial();
    Seconds(1.0);
    EXPECT_EQ(shown, 0) << "the second attempt of the load ahead does not show";
    // By now the second attempt has succeeded, and it takes this new call to bring the ad on
    // screen.
    adapter->ShowInterstitial();
    Seconds(0.5);
    EXPECT_EQ(shown, 1);
}

TEST_F(AdsMediationNetworkTest, BannerSizesAndPlaces)
{
    Start();
    // Width and height are what the network should receive: zero for the named sizes, the real
    // numbers for a custom one.
    struct Case {
        AdsBannerSize size;
        AdsBannerPosition position;
        int width, height;
        engine::BannerEdge edge;
    };
    // The last row casts 7, which is no member of the position enum, and expects the bottom edge
    // as the fallback.
    const Case cases[] = {
        {AdsBannerSize::BANNER, AdsBannerPosition::TOP, 0, 0, engine::BannerEdge::Top},
        {AdsBannerSize::SMART, AdsBannerPosition::BOTTOM, 0, 0, engine::BannerEdge::Bottom},
        {AdsBannerSize(350, 100), static_cast<AdsBannerPosition>(7), 350, 100, engine::BannerEdge::Bottom},
    };
    for (const Case& c : cases) {
        adapter->ShowbannerAds(c.size, c.position);
        ASSERT_TRUE(sdk->lastBanner());
        EXPECT_EQ(sdk->lastBanner()->width, c.width) << c.size.Description();
        EXPECT_EQ(sdk->lastBanner()->height, c.height) << c.size.Description();
        EXPECT_EQ(sdk->lastBanner()->edge, c.edge) << c.size.Description();
    }
    // A size built from numbers calls itself CUSTOM, while the predefined ones keep their own
    // names.
    EXPECT_EQ(AdsBannerSize(350, 100).Description(), "CUSTOM");
    EXPECT_EQ(AdsBannerSize::RECTANGLE.Description(), "RECTANGLE");
}

TEST_F(AdsMediationNetworkTest, BannerOffInTheSettingsMeansALoadFailure)
{
    AdsMediationNetwork::switches.is_banner_active = false;
    Start();
    adapter->ShowBannerAdsPlacement(AdsBannerSize::LARGE, AdsBannerPosition::TOP, "menu");
    // The refusal comes as an ordinary load failure inside the call, so callers need no separate
    // case for banners that are switched off.
    EXPECT_EQ(bannerFailed, 1);
}

TEST_F(AdsMediationNetworkTest, RewardedWithNothingAvailableFailsToShow)
{
    Start();
    int showFailed = 0;
    adapter->OnRewardedVideoAdShowFailed.Add(this, "n", [&] { ++showFailed; });
    // The failure is raised before the call returns, so no frames are needed.
    adapter->ShowRewardVideo(); // the rewarded unit has not started yet
    EXPECT_EQ(showFailed, 1);
}

} // namespace
