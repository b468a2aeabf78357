#pragma once
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/ads/AdEventParams.h"
#include "game/ads/AdsBannerPosition.h"
#include "game/ads/AdsProvider.h"
#include "game/ads/ClickShowAdsType.h"
#include "game/ads/RewardType.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvex::Utils {

// The game's one ad manager. It starts the ad providers, runs every interstitial and
// rewarded-video request with its time-outs, retries and fallbacks, relays banners, and
// reports every step of an ad as an event. The game reaches it through the ad triggers
// (AdsController); start-up calls Initialize once the settings are read.
//
// Interstitial: ShowInterstitial(success, fail, kind). The provider is asked at once and
// again 3, 6, 9 and 12 s later until the ad shows, closes or fails to show; at 12 s the
// request fails. `success` runs when the interstitial closes; `fail` may run more than once.
// Rewarded: ShowRewardVideo(type, watched, failed). A request while another runs is dropped.
// A video that has not opened 3 s after the request turns into an interstitial whose close
// pays through `watched`. A video closed after its end pays once, even before the network's
// grant; one closed before its end pays nothing and reports `failed`.
class AdHelper : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;
    static constexpr int32_t NumberRetryIntertitial = 3;
    static inline AdHelper* instance = nullptr;

    // The registered manager; none (with an error line) when there is none.
    static AdHelper* Instance();
    static bool CanShowInterstitial() { return true; }

    std::vector<std::string> adsProviders{"MediationNetwork"};
    std::map<std::string, std::unique_ptr<AdsProvider>> adsProvidersMap;
    int32_t nInitializedAdsProviders = 0;
    std::vector<AdsProvider*> interstitialProviders;
    int32_t iInterstitalProvider = 0;
    std::vector<AdsProvider*> rewardVideoProviders;
    int32_t iRewardVideoProvider = 0;
    RewardType typeReward = RewardType::Ruby;
    bool openingRewardVideo = false;
    int32_t indexTimeout = 0;
    ClickShowAdsType clickShowAdsType = ClickShowAdsType::RewardVideoAds;
    Callback onRewardVideoFailed, onRewardVideoWatched;
    Callback onIntertitialFailed, onIntertitialWatched;
    Callback onBannerFailed, onBannerWatched;
    engine::RoutineHandle TimeOutIntertitialRoutine;
    engine::RoutineHandle TimeOutRewardAdsRoutine;
    bool initialized = false;
    int32_t indexIntertitialAdsRetry = 0;
    AdEventParams allParamsDics;

    // Every ad event as it is sent (name, parameters or none): the analytics, the bot's
    // report and the tests listen here.
    engine::Event<const std::string&, const AdEventParams*> onAdEvent;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void Initialize(const std::string& appKey, UserPropertiesTracker* tracker);
    bool InterstitialVideoAvailable();
    bool RewardVideoAvailable();
    int32_t RewardVideoProviderCount() const { return static_cast<int32_t>(rewardVideoProviders.size()); }
    bool LoadingRewardVideo() const { return openingRewardVideo; }
    void ShowInterstitial(Callback success, Callback fail, ClickShowAdsType kind);
    void ShowRewardVideo(RewardType type, Callback watched, Callback failed);
    AdsProvider* GetAdsProvider(const std::string& name);
    bool IsAdsProviderInitialized(const std::string& name);
    bool IsBannerReady() const { return true; }
    void ShowBannerAds(RewardType type, AdsBannerPosition position, Callback watched, Callback failed);
    void ShowBannerAdsPlacement(RewardType type, AdsBannerPosition position, const std::string& placement,
                                Callback watched, Callback failed);
    void HideBannerAds();
    void DestroyBannerAds() { }

    // Interstitials and rewarded videos that came on screen since the start.
    int32_t adsShown() const { return adsShown_; }

    void OnInterstitialShowSuccess();
    void OnInterstitialShowFailed();
    void OnRewardVideoClicked();

    void EventFullAds_Enter();
    void EventFullAds_Click();
    void EventFullAds_Request();
    void EventFullAds_User_All_Show();
    void EventFullAds_Request_Finish();
    void EventFullAds_Request_Fail(const std::string& error);
    void EventFullAds_Show(ClickShowAdsType kind);
    void EventFullAds_Finish(ClickShowAdsType kind);
    void EventFullAds_Fail_Load();
    void EventVideoAds_Enter();
    void EventVideoAds_Click(RewardType reward);
    void EventVideoAds_Show(RewardType reward, ClickShowAdsType kind);
    void EventVideoAds_End();
    void EventVideoAds_Finish(RewardType reward, ClickShowAdsType kind);
    void EventVideoAds_Fail_Load();
    void EventBannerAds_Show();
    void EventBannerAds_Click();

protected:
    // The provider of that name (only the mediation network exists); tests put their own.
    virtual std::unique_ptr<AdsProvider> CreateProvider(const std::string& name);

private:
    void Subscribe(AdsProvider& provider);
    void OnAdsProviderInitialized();
    void OnInterstitialRequest();
    void OnInterstitialFailed();
    void OnInterstitialRequestSuccess();
    void OnInterstitialClosed();
    void OnInterstitialRewareded();
    void OnInterstitialClicked();
    void OnRewardVideoOpened();
    void OnRewardVideoClosed();
    void OnRewardedVideoAvailabilityChanged();
    void OnRewardedVideoAdStarted();
    void OnRewardedVideoAdEnded();
    void OnRewardVideoWatched();
    void OnRewardedVideoAdShowFailed();
    void OnBannerOpen() { }
    void OnBannerWatched();
    void OnBannerAdLoaded();
    void OnBannerAdClicked();
    void OnBannerAdLoadFailed();
    void OnBannerAdLeftAppApplication() { }
    void OnBannerAdScreenDismissed() { }
    void OnBannerAdScreenPresented() { }

    // Keeps the banner callbacks and gives the provider that shows banners, if any.
    AdsProvider* BannerProvider(Callback watched, Callback failed);
    void OpenRewardVideoFromFirst();
    void CheckShowIntertitial();
    void DropStandInInterstitial();
    void PayWatched();
    void Restart(engine::RoutineHandle& handle, engine::Routine routine);
    engine::Routine TimeOutIntertitial();
    engine::Routine TimeOutVideoReward(int32_t countIndex);
    engine::Routine TimeLoadingRewardAds();
    std::string ProviderName(const std::vector<AdsProvider*>& list, int32_t index) const;
    void Send(const std::string& name, const AdEventParams* params = nullptr);
    void SendVideo(const std::string& name, RewardType reward, ClickShowAdsType kind);

    engine::RoutineHandle timeLoadingRewardAdsRoutine_;
    bool rewardVideoEnded_ = false;
    int32_t adsShown_ = 0;
};

} // namespace Quorvex::Utils
