/*
 * Separates the ads manager from the source that shows the ads. Commands go in through the virtual
 * methods, and outcomes come back through events without arguments, so a Show call returns no
 * result. The manager calls ActiveHostApp on its first provider before it runs any Initialize.
 */
#pragma once
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include <string>

namespace Quorvex::CrossPromotion {

// One house-ads source as the house-ads manager sees it; all three ad kinds go through it.
class InHouseCrossPromotionProvider {
public:
    // The manager owns providers through pointers to this base, so deleting them needs a virtual
    // destructor.
    virtual ~InHouseCrossPromotionProvider() = default;

    engine::Event<> OnInitIntertitialAds;
    engine::Event<> OnInterstitialRequest;
    engine::Event<> OnInterstitialRequestFailed;
    engine::Event<> OnInterstitialRequestSuccess;
    engine::Event<> OnInterstitialShowSuccess;
    // The manager treats closed and end alike; whichever comes first completes the request.
    engine::Event<> OnInterstitialClosed;
    engine::Event<> OnInterstitialEnd;
    engine::Event<> OnInterstitialClicked;
    engine::Event<> OnInitRewardAds;
    engine::Event<> OnRewardVideoRequest;
    engine::Event<> OnRewardVideoShowSuccess;
    engine::Event<> OnRewardVideoClosed;
    engine::Event<> OnRewardedVideoAdsRequestSuccess;
    engine::Event<> OnRewardedVideoAdEnded;
    engine::Event<> OnRewardedVideoAdRequestFailed;
    engine::Event<> OnRewardedVideoAdClicked;

    virtual std::string Name() = 0;
    virtual void ActiveHostApp(const std::string& parmas) = 0;
    // Returns a routine that the manager runs with StartCoroutine.
    virtual engine::Routine Initialize() = 0;
    virtual void OnApplicationPaused(bool isPaused) = 0;
    virtual void OnEnabled() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardVideo() = 0;
    virtual void ShowBanner() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardVideoReady() = 0;
};

} // namespace Quorvex::CrossPromotion
