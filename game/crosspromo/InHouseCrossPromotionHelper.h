#pragma once
#include "engine/event/Event.h"
#include "game/core/SingletonMono.h"
#include "game/crosspromo/InHouseCrossPromotionProvider.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvex::CrossPromotion {

// The maker's house-ads manager: once started (the game itself never starts it; --house-ads
// does for a try) it hands the device's description to the plug-in, starts the provider and
// gives each full-screen or video request one result, true or false.
class InHouseCrossPromotionHelper : public Quorvex::Utils::SingletonMono<InHouseCrossPromotionHelper> {
public:
    using Result = std::function<void(bool)>;

    bool isShowLog = true;
    std::string iosSecretKey; // set from the settings, never written anywhere
    std::string androidSecretKey;
    bool initialized = false;
    std::string advertisingId;
    std::vector<std::string> adsProviders{"Crosspromotion"};
    std::map<std::string, std::unique_ptr<InHouseCrossPromotionProvider>> adsProvidersMap;
    std::vector<InHouseCrossPromotionProvider*> interstitialProviders;
    Result OnIntertitialClosedEvent, OnRewardVideoClosedEvent, OnBannerClosedEvent;
    engine::Event<> OnIntertitialInitEvent, OnIntertitialEndEvent, OnRewardVideoInitEvent, OnRewardVideoEndedEvent,
        OnBannerEndedEvent;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void Initialize();
    void ShowIntertitialAds(Result onComplete);
    void ShowRewardVideoAds(Result onComplete);
    void ShowRewardBannerAds(Result onComplete);
    // An event text of the plug-in.
    void LogEvent(const std::string& eventData);
    const std::string& GetAdsId() const { return advertisingId; }
    const std::string& GetSecretKey() const;
    InHouseCrossPromotionProvider* GetAdsProvider(const std::string& name);
    bool IsAdsProviderInitialized(const std::string& name);

    // The device's description for the plug-in: twelve fields each closed by ";", then ";;".
    // Throws when the device has no IPv4 address.
    std::string ActiveHostParams() const;

private:
    void ActiveCPro();
    void OnAdvertisingId(const std::string& id);
    void StartProviders();
    void Subscribe(InHouseCrossPromotionProvider& p);
    void VideoResult(bool value);
    void FullScreenResult(bool value);
    InHouseCrossPromotionProvider* First() const;

    void OnInitIntertitialAds() { OnIntertitialInitEvent(); }
    void OnInitRewardAds() { OnRewardVideoInitEvent(); }
    void OnInterstitialEnd() { FullScreenResult(true); }
    void OnInterstitialClosed() { FullScreenResult(true); }
    void OnRewardedVideoAdEnded() { VideoResult(true); }
    void OnRewardVideoClosed() { VideoResult(true); }
    void Ignore() { }
};

} // namespace Quorvex::CrossPromotion
