/*
 * Passes ad requests to the plug-in as static calls by method name, and turns the plug-in's event
 * texts back into the provider's events. The two directions are separate: a Show call only asks
 * for an ad, and its outcome arrives later through LogEvent. Initialize is a routine that hands
 * over the advertising id and key, then marks the provider as ready.
 */
#include "game/crosspromo/InHouseCrossPromotionAndroid.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Debug.h"
#include "engine/sdk/HouseAdsPlugin.h"
#include "game/crosspromo/InHouseCrossPromotionHelper.h"
#include "game/crosspromo/InHouseEventCallback.h"

namespace Quorvex::CrossPromotion {

namespace {
void Log(const std::string& line) { engine::Debug::Log("[CrossPromotion: ] " + line); }
} // namespace

int InHouseCrossPromotionAndroid::Call(const std::string& method, const std::string& argument)
{
    return javaClass->CallStatic(PackageClassName, method, argument);
}

void InHouseCrossPromotionAndroid::ActiveHostApp(const std::string& parmas)
{
    Log("active host app"); // the parameters carry the secret: never written
    Call("ActiveHostApp", parmas);
}

engine::Routine InHouseCrossPromotionAndroid::Initialize()
{
    Log("Init 0 ");
    initialized = false;
    // An exception from either call is logged and goes no further, so the routine still reaches
    // the lines below.
    try {
        Log("Init ");
        InHouseCrossPromotionHelper* helper = InHouseCrossPromotionHelper::Instance();
        Call("SetAdsId", helper->GetAdsId());
        Call("InitialAds", helper->GetSecretKey());
    } catch (const std::exception& e) {
        Log(std::string("plug-in start failed: ") + e.what());
    }
    OnEnabled();
    // Both readiness queries return this flag, so true means that this routine has got here, not
    // that an ad is loaded. It is set before the wait, so readiness does not depend on that
    // second.
    initialized = true;
    co_await engine::WaitForSeconds{1.f};
}

void InHouseCrossPromotionAndroid::ShowInterstitial()
{
    Log("show intertitial ads ");
    Call("ShowIntertitialAds");
}

void InHouseCrossPromotionAndroid::ShowRewardVideo()
{
    Log("show reward video ads ");
    Call("ShowRewardAds");
}

void InHouseCrossPromotionAndroid::ShowBanner()
{
    Log("show banner ads ");
    Call("ShowBannerAds");
}

void InHouseCrossPromotionAndroid::SetCurrentBundleId(const std::string& bundleId)
{
    Call("SetCurrentBundleId", bundleId + ";");
}

void InHouseCrossPromotionAndroid::ActiveLog(bool) { SetCurrentBundleId(engine::DeviceInfo::about().appIdentifier); }

void InHouseCrossPromotionAndroid::SetCurrentAppName(const std::string& name) { Call("SetCurrentAppName", name); }

void InHouseCrossPromotionAndroid::SetCurrentVersion(const std::string& version) { Call("SetCurrentVersion", version); }

void InHouseCrossPromotionAndroid::LogEvent(const std::string& eventData)
{
    Log("callback from Android " + eventData);
    // Only these four exact texts raise an event; any other text is just logged.
    if (eventData == InHouseEventCallback::videoads_end) {
        Log("rewarded video ended");
        OnRewardedVideoAdEnded();
    } else if (eventData == InHouseEventCallback::videoads_close) {
        Log("rewarded video closed");
        OnRewardVideoClosed();
    } else if (eventData == InHouseEventCallback::fullads_end) {
        Log("interstitial ended");
        OnInterstitialEnd();
    } else if (eventData == InHouseEventCallback::fullads_close) {
        Log("interstitial closed");
        OnInterstitialClosed();
    }
}

} // namespace Quorvex::CrossPromotion
