#pragma once
#include "engine/event/Event.h"
#include "engine/sdk/MediationTypes.h"
#include <memory>
#include <string>

namespace engine {

// The ad-mediation service the game's ad adapter talks to: units are started once with
// the app key, loads and shows answer later through the events below, always on the main
// thread. Calls that the service refuses throw SdkError (the adapter swallows them).
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual std::string AdvertiserId() = 0;
    virtual void ValidateIntegration() = 0;
    virtual std::string Version() = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Init(const std::string& appKey, AdUnit unit) = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo() = 0;

    virtual void LoadBanner(const BannerRequest& request) = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

    // The ad on screen now, if any (the ad panel draws it and closes it).
    virtual const ShownAd* Showing() const = 0;
    // The viewer pressed the close button of the ad on screen.
    virtual void CloseShownAd() = 0;

    Event<> interstitialReady;
    Event<const MediationError&> interstitialLoadFailed;
    Event<> interstitialShowSucceeded;
    Event<const MediationError&> interstitialShowFailed;
    Event<> interstitialClicked;
    Event<> interstitialOpened;
    Event<> interstitialClosed;
    Event<> interstitialRewarded;

    Event<> rewardedOpened;
    Event<> rewardedClosed;
    Event<bool> rewardedAvailabilityChanged;
    Event<> rewardedStarted;
    Event<> rewardedEnded;
    Event<const RewardPlacement&> rewardedRewarded;
    Event<const MediationError&> rewardedShowFailed;
    Event<const RewardPlacement&> rewardedClicked;

    Event<> bannerLoaded;
    Event<const MediationError&> bannerLoadFailed;
    Event<> bannerClicked;
    Event<> bannerLeftApplication;
    Event<> bannerScreenDismissed;
    Event<> bannerScreenPresented;

    // Takes every handler of `owner` off every event (an adapter going away).
    void RemoveListener(const void* owner);

    // The service the game uses; the simulated network with the content's settings until
    // something else is installed.
    static MediationSdk& Current();
    // The service if one is in use, else null (nothing is made).
    static MediationSdk* Find();
    static void Install(std::unique_ptr<MediationSdk> sdk);
    static void Uninstall();
};

} // namespace engine
