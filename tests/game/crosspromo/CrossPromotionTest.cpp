/*
 * Runs the InHouseCrossPromotionHelper against a simulated house-ads plug-in. The
 * CrossPromotionTest fixture installs the plug-in and pins the device data before it asks for the
 * helper, and Started then initializes it and lets three frames pass. Requests go out through the
 * helper, and their outcomes come back as callbacks collected in results. The plug-in and the
 * overrides are global, so teardown removes them.
 */
#include "engine/device/DeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/SimulatedHouseAdsPlugin.h"
#include "game/crosspromo/InHouseCrossPromotionHelper.h"
#include "support/EngineFixture.h"
#include <gtest/gtest.h>

using Quorvex::CrossPromotion::InHouseCrossPromotionHelper;

namespace {

// The house-ads manager over the local plug-in, with a pinned advertising id and address.
class CrossPromotionTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto owned = std::make_unique<engine::SimulatedHouseAdsPlugin>();
        // Install takes over ownership; this plain pointer is for inspection and stays usable
        // until Uninstall.
        plugin = owned.get();
        engine::HouseAdsPlugin::Install(std::move(owned));
        engine::DeviceInfo::SetAdvertisingIdOverride("ad-id-1");
        engine::DeviceInfo::SetLocalIPv4Override(std::optional<std::string>("192.168.4.20"));
        helper = InHouseCrossPromotionHelper::Instance();
        helper->androidSecretKey = "house-secret-5521";
    }
    void TearDown() override
    {
        // nullopt lifts the override and returns to the real device value.
        engine::DeviceInfo::SetAdvertisingIdOverride(std::nullopt);
        engine::DeviceInfo::SetLocalIPv4Override(std::nullopt);
        EngineFixture::TearDown();
        // Runs after the base teardown, so the plug-in is still installed while the scene is taken
        // down.
        engine::HouseAdsPlugin::Uninstall();
    }
    void Started()
    {
        helper->Initialize();
        Frames(3);
    }
    void AskFullScreen()
    {
        helper->ShowIntertitialAds([this](bool r) { results.push_back(r); });
    }

    engine::SimulatedHouseAdsPlugin* plugin = nullptr;
    InHouseCrossPromotionHelper* helper = nullptr;
    std::vector<bool> results;
};

TEST_F(CrossPromotionTest, StartHandsTheDescriptionAndTheSecretToThePluginButNeverToTheLog)
{
    Started();
    ASSERT_TRUE(plugin->started());
    const std::string& params = plugin->hostParams();
    // rfind from position 0 can match just at the start, so this is a prefix test.
    EXPECT_EQ(params.rfind("ad-id-1;com.zestrolla.game;", 0), 0u) << params;
    EXPECT_NE(params.find(";house-secret-5521;True;"), std::string::npos) << params;
    // The expected ending is 16 characters long: the address of 12 plus four separators.
    EXPECT_EQ(params.substr(params.size() - 16), ";192.168.4.20;;;");
    EXPECT_EQ(std::count(params.begin(), params.end(), ';'), 14);
    EXPECT_TRUE(Logged("[CrossPromotion: ] params 2 "));
    EXPECT_FALSE(Logged("house-secret-5521"));
    EXPECT_TRUE(helper->IsAdsProviderInitialized("Crosspromotion"));
}

TEST_F(CrossPromotionTest, EndThenCloseOfOnePromotionGiveOneResult)
{
    Started();
    AskFullScreen();
    Frames(60 * 4);
    EXPECT_EQ(results, std::vector<bool>{true});
    bool video = false;
    int videoResults = 0;
    // The counter catches a callback that fires twice, which the boolean alone would hide.
    helper->ShowRewardVideoAds([&](bool r) { video = r, ++videoResults; });
    Frames(60 * 4);
    EXPECT_EQ(videoResults, 1);
    EXPECT_TRUE(video);
}

TEST_F(CrossPromotionTest, ErrorTextWithMoreWordsFailsTheWaitingRequestOnly)
{
    Started();
    helper->LogEvent("fullads_error no fill today"); // nobody waits: ignored
    EXPECT_FALSE(Logged("ad request failed to load"));
    AskFullScreen();
    // The first word selects the event and the rest is free text. The error answers the waiting
    // request with false, so the close that follows has nobody left to answer and adds no second
    // result.
    helper->LogEvent("fullads_error no fill today");
    helper->LogEvent("fullads_close");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(Logged("ad request failed to load: fullads_error no fill today"));
    plugin->fill = false;
    AskFullScreen();
    Frames(2);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

TEST_F(CrossPromotionTest, EmptyAdvertisingIdKeepsTheProviderButSendsNothing)
{
    engine::DeviceInfo::SetAdvertisingIdOverride("");
    Started();
    // The provider is registered all the same, but the plug-in receives no call.
    EXPECT_EQ(helper->interstitialProviders.size(), 1u);
    EXPECT_TRUE(plugin->calls().empty());
    EXPECT_FALSE(helper->IsAdsProviderInitialized("Crosspromotion"));
}

TEST_F(CrossPromotionTest, DeviceWithoutAnIPv4AddressIsNotStarted)
{
    // An override holding an empty value means a device without an address, unlike nullopt in
    // teardown, which means no override.
    engine::DeviceInfo::SetLocalIPv4Override(std::optional<std::string>());
    Started();
    EXPECT_TRUE(plugin->calls().empty());
    EXPECT_TRUE(Logged("No network adapters with an IPv4 address in the system!"));
    // Called directly, the function throws, whereas the start above logs the problem and returns
    // normally.
    EXPECT_THROW(helper->ActiveHostParams(), std::runtime_error);
}

} // namespace
