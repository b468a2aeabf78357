/*
 * Drives the mediation SDK for the ad manager: Initialize starts the ad units, and the handlers in
 * the second half pass the SDK's events on as AdsProvider events. Interstitials go round a cycle
 * of load, show and load again, steered by requestingInterstitial (a load is out) and
 * showingInterstitial (show it on arrival). Rewarded videos are never loaded here, only checked
 * and shown, while banners are loaded on request. Each unit has a flag that lets it start once,
 * and its handlers are subscribed in that same step.
 */
#include "game/ads/AdsMediationNetwork.h"
#include "engine/log/Debug.h"
#include "engine/sdk/MediationSdk.h"
#include "game/core/Development.h"
#include <stdexcept>

namespace Quorvex::Utils {

namespace {
void Log(const std::string& line) { Development::Log("Ads - MediationNetwork " + line, 3); }

// Code 7 with the text "timeout" becomes "7, description : timeout".
std::string Describe(const engine::MediationError& e)
{
    return std::to_string(e.code) + ", description : " + e.description;
}
} // namespace

AdsMediationNetwork::AdsMediationNetwork(engine::MediationSdk& sdk) : sdk_(sdk) { }

// Detaches the handlers so that the SDK does not call a destroyed provider. sdk_ is a reference,
// so the SDK must outlive this object.
AdsMediationNetwork::~AdsMediationNetwork() { sdk_.RemoveListener(this); }

// Starts the SDK first, loads an interstitial after one second and, if the switch is on, starts
// the rewarded unit a second later. Each stage has its own try block, so a failure is logged and
// the following stages still run. The key is taken by value because the routine outlives the call
// that created it.
engine::Routine AdsMediationNetwork::Initialize(std::string appKey, UserPropertiesTracker* userPropertiesTracker)
{
    APP_KEY = std::move(appKey);
    Development::Log("Ads - Initializing MediationNetwork:", 2);
    initialized = false;
    try {
        StartSdk(userPropertiesTracker);
    } catch (const std::exception& e) {
        Log(std::string("start-up failed: ") + e.what());
    }
    // Raised even when StartSdk threw, so it means that start-up has been tried; initialized tells
    // whether it succeeded.
    OnInitialized();
    co_await engine::WaitForSeconds{1.f};
    try {
        RequestInterstial(false);
    } catch (const std::exception& e) {
        Log(std::string("first interstitial load failed: ") + e.what());
    }
    // With the switch off, the rewarded unit belongs to StartSdk and nothing is left to do here.
    if (!switches.is_intertitial_reward_active) co_return;
    co_await engine::WaitForSeconds{1.f};
    try {
        StartRewardVideoUnit();
    } catch (const std::exception& e) {
        Log(std::string("rewarded video start failed: ") + e.what());
    }
}

// Sets the user id before any unit is initialised. Exceptions are left to Initialize, which logs
// them.
void AdsMediationNetwork::StartSdk(UserPropertiesTracker* tracker)
{
    sdk_.SetClientSideCallbacks(true);
    const std::string id = sdk_.AdvertiserId();
    Log("Advertiser Id : " + id);
    Log("validateIntegration");
    sdk_.ValidateIntegration();
    Log("version " + sdk_.Version());
    Log("Init");
    sdk_.SetUserId(id);
    StartInterstitialUnit();
    if (switches.is_banner_active) StartBannerUnit();
    // The switch chooses when the rewarded unit starts, not whether it does: on leaves it to
    // Initialize, off starts it here with the others.
    if (switches.is_intertitial_reward_active)
        engine::Debug::Log("Ads init notthing");
    else
        StartRewardVideoUnit();
    OnEnabled();
    // Set last, so an exception from any step above leaves it false, and IsInterstitialReady and
    // IsRewardVideoReady go on answering false.
    initialized = true;
    (void)tracker; // the user id goes to the tracker once the tracker exists
}

void AdsMediationNetwork::StartInterstitialUnit()
{
    // Keeps a repeated start from initialising the unit and adding its handlers a second time.
    if (isInitInterstitialAds) return;
    isInitInterstitialAds = true;
    sdk_.Init(APP_KEY, engine::AdUnit::Interstitial);
    sdk_.interstitialReady.Add(this, &AdsMediationNetwork::InterstitialReady);
    sdk_.interstitialLoadFailed.Add(this, &AdsMediationNetwork::InterstitialLoadFailed);
    sdk_.interstitialShowSucceeded.Add(this, &AdsMediationNetwork::InterstitialShowSucceeded);
    sdk_.interstitialShowFailed.Add(this, &AdsMediationNetwork::InterstitialShowFailed);
    sdk_.interstitialClicked.Add(this, &AdsMediationNetwork::InterstitialClicked);
    sdk_.interstitialOpened.Add(this, &AdsMediationNetwork::InterstitialOpened);
    sdk_.interstitialClosed.Add(this, &AdsMediationNetwork::InterstitialClosed);
    sdk_.interstitialRewarded.Add(this, &AdsMediationNetwork::InterstitialRewarded);
}

void AdsMediationNetwork::StartRewardVideoUnit()
{
    // Both StartSdk and Initialize can lead here, depending on the switch; the flag makes the
    // first one count.
    if (isInitRewardVideoAds) return;
    isInitRewardVideoAds = true;
    sdk_.Init(APP_KEY, engine::AdUnit::RewardedVideo);
    sdk_.rewardedOpened.Add(this, &AdsMediationNetwork::RewardedOpened);
    sdk_.rewardedClosed.Add(this, &AdsMediationNetwork::RewardedClosed);
    sdk_.rewardedAvailabilityChanged.Add(this, &AdsMediationNetwork::RewardedAvailabilityChanged);
    sdk_.rewardedStarted.Add(this, &AdsMediationNetwork::RewardedStarted);
    sdk_.rewardedEnded.Add(this, &AdsMediationNetwork::RewardedEnded);
    sdk_.rewardedRewarded.Add(this, &AdsMediationNetwork::RewardedRewarded);
    sdk_.rewardedShowFailed.Add(this, &AdsMediationNetwork::RewardedShowFailed);
    sdk_.rewardedClicked.Add(this, &AdsMediationNetwork::RewardedClicked);
}

void AdsMediationNetwork::StartBannerUnit()
{
    if (!switches.is_banner_active || isIniBannerAds) return;
    isIniBannerAds = true;
    sdk_.Init(APP_KEY, engine::AdUnit::Banner);
    sdk_.bannerLoaded.Add(this, &AdsMediationNetwork::BannerLoaded);
    sdk_.bannerClicked.Add(this, &AdsMediationNetwork::BannerClicked);
    sdk_.bannerLeftApplication.Add(this, &AdsMediationNetwork::BannerLeftApplication);
    sdk_.bannerScreenDismissed.Add(this, &AdsMediationNetwork::BannerScreenDismissed);
    sdk_.bannerScreenPresented.Add(this, &AdsMediationNetwork::BannerScreenPresented);
}

void AdsMediationNetwork::OnApplicationPaused(bool isPaused)
{
    // A failure in the SDK is logged and goes no further, so it cannot disturb the caller's own
    // pause handling.
    try {
        sdk_.OnApplicationPause(isPaused);
    } catch (const std::exception& e) {
        Log(std::string("pause failed: ") + e.what());
    }
}

// Opens a new request with a fresh count of attempts. The flags are set before the load call, so
// an answer that arrives during that call already finds them right. Passing false also drops an
// earlier wish to show.
void AdsMediationNetwork::RequestInterstial(bool thenShow)
{
    nInterstitialAttempts = 0;
    showingInterstitial = thenShow;
    requestingInterstitial = true;
    sdk_.LoadInterstitial();
}

void AdsMediationNetwork::ShowInterstitial()
{
    // A load in flight shows by itself when it is ready (or is already showing).
    if (showingInterstitial || requestingInterstitial) return;
    if (sdk_.IsInterstitialReady()) {
        showingInterstitial = false;
        ShowReadyInterstitial();
        return;
    }
    // Nothing is loaded yet, so the wish to show travels with the request and InterstitialReady
    // acts on it.
    RequestInterstial(true);
}

void AdsMediationNetwork::ShowReadyInterstitial()
{
    // Cleared before the show call, so a later ready event does not show another ad for the same
    // request.
    showingInterstitial = false;
    // An exception from the show call, or from a listener of the event after it, is reported as
    // OnInterstitialRequestFailed.
    try {
        sdk_.ShowInterstitial();
        OnInterstitialClicked();
    } catch (const std::exception&) {
        OnInterstitialRequestFailed();
    }
}

void AdsMediationNetwork::ShowRewardVideo()
{
    try {
        // Success leaves the method here. An unavailable video and an exception both fall through
        // to the failure event below, so the manager is told in either case.
        if (sdk_.IsRewardedVideoAvailable()) return sdk_.ShowRewardedVideo();
    } catch (const std::exception& e) {
        Log(std::string("rewarded video show failed: ") + e.what());
    }
    OnRewardedVideoAdShowFailed();
}

bool AdsMediationNetwork::IsBannerReady() { throw std::logic_error("AdsMediationNetwork::IsBannerReady"); }

// Asks the SDK about an actual video, whereas IsRewardVideoReady only says that start-up
// succeeded.
bool AdsMediationNetwork::IsRewardVideoAvailable() { return sdk_.IsRewardedVideoAvailable(); }

void AdsMediationNetwork::ShowbannerAds(AdsBannerSize size, AdsBannerPosition position)
{
    LoadBanner(std::move(size), position, "");
}

void AdsMediationNetwork::ShowBannerAdsPlacement(AdsBannerSize size, AdsBannerPosition position,
                                                 std::string placementName)
{
    LoadBanner(std::move(size), position, std::move(placementName));
}

// Both public banner calls meet here. TOP maps to the top edge and any other position to the
// bottom. A custom 320 by 50 size is passed on with those numbers.
void AdsMediationNetwork::LoadBanner(AdsBannerSize size, AdsBannerPosition position, std::string placement)
{
    Development::Log("[AdsMediationNetwork] show banner", 3);
    // Only the size travels: a named size reaches the network as 0 by 0.
    engine::BannerRequest request{size.width, size.height,
                                  position == AdsBannerPosition::TOP ? engine::BannerEdge::Top
                                                                     : engine::BannerEdge::Bottom,
                                  std::move(placement)};
    // Only an exception is reported from here; a banner that does load is announced later by
    // BannerLoaded.
    try {
        sdk_.LoadBanner(request);
    } catch (const std::exception&) {
        OnBannerAdLoadFailed();
    }
}

void AdsMediationNetwork::HideBannerAds() { sdk_.HideBanner(); }

void AdsMediationNetwork::DestroyBannerAds() { sdk_.DestroyBanner(); }

void AdsMediationNetwork::InterstitialReady()
{
    Log("interstitial ready");
    // Cleared before showing, because the load is over whether or not the show works.
    requestingInterstitial = false;
    // True only when the load was requested with thenShow; a preload just stays ready. Listeners
    // hear of the successful request after the show call.
    if (showingInterstitial) ShowReadyInterstitial();
    OnInterstitialRequestSuccess();
}

// Retries at once, without a pause, until the attempts of this request are used up. Failures one
// and two load again; the third makes the count 3, which meets the limit and ends the request.
void AdsMediationNetwork::InterstitialLoadFailed(const engine::MediationError& error)
{
    Log("interstitial not loaded, code: " + Describe(error));
    ++nInterstitialAttempts;
    if (nInterstitialAttempts >= MAX_INTERSTITIAL_ATTEMPTS) {
        // Both flags must drop when giving up, or ShowInterstitial would return early from then on
        // and never start another load.
        showingInterstitial = false;
        requestingInterstitial = false;
    } else {
        // The flags stay as they are, so a request that was meant to show still does if a retry
        // succeeds.
        sdk_.LoadInterstitial();
    }
    // Raised for each failed attempt, so one request can raise it up to three times, including
    // while a retry is already out.
    OnInterstitialRequestFailed();
}

void AdsMediationNetwork::InterstitialShowFailed(const engine::MediationError& error)
{
    Log("interstitial not shown, code :  " + Describe(error));
    // A failed show is told with the same event as a failed load; a replacement is then loaded
    // without being shown.
    OnInterstitialRequestFailed();
    RequestInterstial(false);
}

void AdsMediationNetwork::InterstitialShowSucceeded()
{
    Log("interstitial shown");
    OnInterstitialShowSuccess();
}

void AdsMediationNetwork::InterstitialClicked()
{
    Log("interstitial clicked");
    OnInterstitialClicked();
}

void AdsMediationNetwork::InterstitialOpened() { Log("interstitial opened"); }

void AdsMediationNetwork::InterstitialClosed()
{
    Log("interstitial closed");
    OnInterstitialClosed();
    // The closed ad is used up, so the next one is loaded right away to be ready for a later
    // ShowInterstitial.
    RequestInterstial(false);
}

void AdsMediationNetwork::InterstitialRewarded()
{
    Log("interstitial rewarded");
    OnInterstitialRewareded();
}

void AdsMediationNetwork::RewardedOpened()
{
    Log("rewarded video opened");
    OnRewardVideoOpened();
}

// Says only that the video is gone; whether it earned its reward comes separately, through
// RewardedRewarded.
void AdsMediationNetwork::RewardedClosed()
{
    Log("rewarded video closed");
    OnRewardVideoClosed();
}

void AdsMediationNetwork::RewardedAvailabilityChanged(bool available)
{
    Log(std::string("rewarded video ready = ") + (available ? "True" : "False"));
    // The new value is only logged, so listeners have to ask IsRewardVideoAvailable for it.
    OnRewardedVideoAvailabilityChanged();
}

void AdsMediationNetwork::RewardedStarted()
{
    Log("rewarded video started");
    OnRewardedVideoAdStarted();
}

void AdsMediationNetwork::RewardedEnded()
{
    Log("rewarded video ended");
    OnRewardedVideoAdEnded();
}

// The network's amount and reward name go to the log alone; listeners learn just that a reward was
// earned.
void AdsMediationNetwork::RewardedRewarded(const engine::RewardPlacement& placement)
{
    Log("rewarded video rewarded: amount = " + std::to_string(placement.rewardAmount) +
        " name = " + placement.rewardName);
    OnRewardedVideoAdRewarded();
}

void AdsMediationNetwork::RewardedShowFailed(const engine::MediationError& error)
{
    Log("rewarded video failed, code :  " + Describe(error));
    // The same event that ShowRewardVideo raises when it has nothing to show, so listeners need
    // one failure path.
    OnRewardedVideoAdShowFailed();
}

void AdsMediationNetwork::RewardedClicked(const engine::RewardPlacement&)
{
    Log("rewarded video clicked");
    OnRewardedVideoAdClicked();
}

// The good answer to LoadBanner; the bad one is raised by LoadBanner itself.
void AdsMediationNetwork::BannerLoaded()
{
    Log("banner loaded");
    OnBannerAdLoaded();
}

void AdsMediationNetwork::BannerClicked()
{
    Log("banner click");
    OnBannerAdClicked();
}

void AdsMediationNetwork::BannerLeftApplication()
{
    Log("banner left");
    OnBannerAdLeftApplication();
}

void AdsMediationNetwork::BannerScreenDismissed()
{
    Log("banner dissmiss");
    OnBannerAdScreenDismissed();
}

void AdsMediationNetwork::BannerScreenPresented()
{
    Log("banner present");
    OnBannerAdScreenPresented();
}

} // namespace Quorvex::Utils
