#pragma once
#include "game/crosspromo/InHouseCrossPromotionProvider.h"

namespace engine {
class HouseAdsPlugin;
}

namespace Quorvex::CrossPromotion {

// The house-ads provider over the maker's plug-in: static calls on its class, and its event
// texts turned into notifications.
class InHouseCrossPromotionAndroid : public InHouseCrossPromotionProvider {
public:
    static constexpr const char* NAME = "CrossPromotion";
    static constexpr const char* PackageClassName = "com.quorvex.inhouseads2.InHouseAdsPlugin";

    explicit InHouseCrossPromotionAndroid(engine::HouseAdsPlugin& plugin) : javaClass(&plugin) { }

    bool initialized = false;
    engine::HouseAdsPlugin* javaClass; // the plug-in the calls go to

    std::string Name() override { return NAME; }
    void ActiveHostApp(const std::string& parmas) override;
    engine::Routine Initialize() override;
    void OnApplicationPaused(bool) override { }
    void OnEnabled() override { }
    void ShowInterstitial() override;
    void ShowRewardVideo() override;
    void ShowBanner() override;
    bool IsInterstitialReady() override { return initialized; }
    bool IsRewardVideoReady() override { return initialized; }

    void SetCurrentBundleId(const std::string& bundleId);
    void ActiveLog(bool isActive);
    void SetCurrentAppName(const std::string& name);
    void SetCurrentVersion(const std::string& version);

    // An event text of the plug-in.
    void LogEvent(const std::string& eventData);

private:
    int Call(const std::string& method, const std::string& argument = "");
};

} // namespace Quorvex::CrossPromotion
