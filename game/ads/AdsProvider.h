/*
 * Sets the contract between the ad manager and an ad network, so the manager need not know the SDK
 * behind it. Requests go in through the virtual methods, and since the show methods return
 * nothing, results come back as events, possibly during the call itself. The events carry no
 * arguments, so a subscriber must remember what it asked for or query the provider.
 */
#pragma once
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/ads/AdsBannerPosition.h"
#include "game/ads/AdsBannerSize.h"
#include <string>

class UserPropertiesTracker;

namespace Quorvex::Utils {

// One ad network as the ad manager sees it: start-up, the three ad kinds, and the
// notifications it raises while it works (the manager subscribes to all of them).
class AdsProvider {
public:
    // Virtual, so that deleting a provider through this base also runs its own clean-up, such as
    // detaching from its SDK.
    virtual ~AdsProvider() = default;

    engine::Event<> OnInitialized;
    engine::Event<> OnInterstitialRequest;
    // AdsMediationNetwork raises this for each failed load attempt and for a failed show, so it
    // may come more than once per request.
    engine::Event<> OnInterstitialRequestFailed;
    engine::Event<> OnInterstitialRequestSuccess;
    engine::Event<> OnInterstitialShowSuccess;
    engine::Event<> OnInterstitialShowFailed;
    engine::Event<> OnInterstitialClosed;
    engine::Event<> OnInterstitialRewareded;
    engine::Event<> OnInterstitialClicked;
    engine::Event<> OnRewardVideoOpened;
    // Closing does not mean that the reward was earned; OnRewardedVideoAdRewarded says so.
    engine::Event<> OnRewardVideoClosed;
    engine::Event<> OnRewardedVideoAvailabilityChanged;
    engine::Event<> OnRewardedVideoAdStarted;
    engine::Event<> OnRewardedVideoAdEnded;
    engine::Event<> OnRewardedVideoAdRewarded;
    engine::Event<> OnRewardedVideoAdShowFailed;
    engine::Event<> OnRewardedVideoAdClicked;
    engine::Event<> OnBannerOpen;
    engine::Event<> OnBannerWatched;
    engine::Event<> OnBannerAdLoaded;
    engine::Event<> OnBannerAdClicked;
    engine::Event<> OnBannerAdLoadFailed;
    engine::Event<> OnBannerAdLeftApplication;
    engine::Event<> OnBannerAdScreenDismissed;
    engine::Event<> OnBannerAdScreenPresented;

    virtual std::string Name() = 0;
    // The start-up as a timed routine; the caller runs it.
    virtual engine::Routine Initialize(std::string appKey, UserPropertiesTracker* userPropertiesTracker) = 0;
    virtual void OnApplicationPaused(bool isPaused) = 0;
    // AdsMediationNetwork calls this itself at the end of its SDK start-up, before it marks itself
    // initialized.
    virtual void OnEnabled() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardVideo() = 0;
    virtual void ShowbannerAds(AdsBannerSize size, AdsBannerPosition position) = 0;
    virtual void ShowBannerAdsPlacement(AdsBannerSize size, AdsBannerPosition position, std::string placementName) = 0;
    virtual void HideBannerAds() = 0;
    virtual void DestroyBannerAds() = 0;
    // AdsMediationNetwork answers this and IsRewardVideoReady from its start-up flag, so true does
    // not promise a loaded ad.
    virtual bool IsInterstitialReady() = 0;
    virtual bool IsRewardVideoReady() = 0;
    // May throw: AdsMediationNetwork raises std::logic_error here.
    virtual bool IsBannerReady() = 0;
    // The question to ask before offering a rewarded video, as it concerns the video and not the
    // start-up.
    virtual bool IsRewardVideoAvailable() = 0;
};

} // namespace Quorvex::Utils
