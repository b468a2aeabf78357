#pragma once
#include "engine/sdk/MediationTypes.h"
#include "game/ads/AdUnitSwitches.h"
#include "game/ads/AdsProvider.h"
#include <cstdint>

namespace engine {
class MediationSdk;
}

namespace Quorvex::Utils {

// The ad manager's provider over the mediation network: starts its units with the app
// key, turns the network's events into provider notifications, and loads interstitials
// with up to three attempts per request.
class AdsMediationNetwork : public AdsProvider {
public:
    static constexpr const char* NAME = "MediationNetwork";
    static constexpr int32_t MAX_INTERSTITIAL_ATTEMPTS = 3;

    static inline AdUnitSwitches switches;

    explicit AdsMediationNetwork(engine::MediationSdk& sdk);
    ~AdsMediationNetwork() override;

    std::string Name() override { return NAME; }
    engine::Routine Initialize(std::string appKey, UserPropertiesTracker* userPropertiesTracker) override;
    void OnApplicationPaused(bool isPaused) override;
    void OnEnabled() override { }
    void ShowInterstitial() override;
    void ShowRewardVideo() override;
    void ShowbannerAds(AdsBannerSize size, AdsBannerPosition position) override;
    void ShowBannerAdsPlacement(AdsBannerSize size, AdsBannerPosition position, std::string placementName) override;
    void HideBannerAds() override;
    void DestroyBannerAds() override;
    bool IsInterstitialReady() override { return initialized; }
    bool IsRewardVideoReady() override { return initialized; }
    // Banner readiness is the manager's own answer; asking the adapter is a mistake.
    bool IsBannerReady() override;
    bool IsRewardVideoAvailable() override;

    // Loads an interstitial, showing it once it is there when `thenShow`.
    void RequestInterstial(bool thenShow);

    std::string APP_KEY;
    bool initialized = false;
    int32_t nInterstitialAttempts = 0;
    bool showingInterstitial = false;
    bool requestingInterstitial = false;
    bool isIniBannerAds = false;
    bool isInitInterstitialAds = false;
    bool isInitRewardVideoAds = false;

private:
    void StartSdk(UserPropertiesTracker* tracker);
    void StartInterstitialUnit();
    void StartRewardVideoUnit();
    void StartBannerUnit();
    void ShowReadyInterstitial();
    void LoadBanner(AdsBannerSize size, AdsBannerPosition position, std::string placement);

    void InterstitialReady();
    void InterstitialLoadFailed(const engine::MediationError& error);
    void InterstitialShowFailed(const engine::MediationError& error);
    void InterstitialShowSucceeded();
    void InterstitialClicked();
    void InterstitialOpened();
    void InterstitialClosed();
    void InterstitialRewarded();
    void RewardedOpened();
    void RewardedClosed();
    void RewardedAvailabilityChanged(bool available);
    void RewardedStarted();
    void RewardedEnded();
    void RewardedRewarded(const engine::RewardPlacement& placement);
    void RewardedShowFailed(const engine::MediationError& error);
    void RewardedClicked(const engine::RewardPlacement& placement);
    void BannerLoaded();
    void BannerClicked();
    void BannerLeftApplication();
    void BannerScreenDismissed();
    void BannerScreenPresented();

    engine::MediationSdk& sdk_;
};

} // namespace Quorvex::Utils
