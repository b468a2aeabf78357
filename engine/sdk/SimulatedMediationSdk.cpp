/*
 * Plays an ad network with timers and a seeded random source. Init starts a unit, loads and shows
 * queue their outcome with Later, and the events are raised from those callbacks. Interstitials
 * and banners load on request, while rewarded videos load themselves again after each use.
 * showing_ holds the one full-screen ad, and showId_ numbers each opening so that timers of an
 * earlier ad can be told apart. Calls on a unit that was not started throw; later failures arrive
 * as events.
 */
#include "engine/sdk/SimulatedMediationSdk.h"
#include "engine/log/Debug.h"
#include "engine/storage/Application.h"
#include <algorithm>

namespace engine {

namespace {
const MediationError kNotLoaded{509, "Show called before an interstitial was loaded"};
const MediationError kAlreadyShowing{1036, "An ad is already showing"};
const MediationError kNoVideo{509, "No rewarded video is available"};
} // namespace

SimulatedMediationSdk::SimulatedMediationSdk(MediationSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed)
{ }

SimulatedMediationSdk::~SimulatedMediationSdk() = default;

void SimulatedMediationSdk::ValidateIntegration()
{
    Debug::Log("MediationSdk: integration checked, local ad network in use");
}

void SimulatedMediationSdk::Require(AdUnit unit) const
{
    if (!UnitStarted(unit)) throw SdkError("the ad unit was not started");
}

void SimulatedMediationSdk::Init(const std::string& appKey, AdUnit unit)
{
    // Thrown before the unit is marked as started, so its loads and shows keep being refused.
    if (settings_.initFails) throw SdkError("the ad network refused to start");
    if (appKey.empty()) Debug::LogWarning("MediationSdk: started without an app key, serving test ads");
    bool& started = started_[static_cast<int>(unit)];
    if (started) return;
    started = true;
    // The interface has no load call for rewarded videos, so starting the unit begins the first
    // load.
    if (unit == AdUnit::RewardedVideo) LoadRewarded();
}

bool SimulatedMediationSdk::NextLoadFills(AdUnit unit)
{
    const int u = static_cast<int>(unit);
    ++loadsAnswered_[u];
    // Scripted answers go first, even with the network off, and draw no random number.
    if (!loadScript_[u].empty()) {
        bool fills = loadScript_[u].front();
        loadScript_[u].pop_front();
        return fills;
    }
    if (!settings_.network) return false;
    // The draw lies in [0, 1), so a rate of 1 always fills and a rate of 0 never does.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
}

bool SimulatedMediationSdk::NextShowPlays()
{
    if (!showScript_.empty()) {
        bool plays = showScript_.front();
        showScript_.pop_front();
        return plays;
    }
    // The reverse comparison of the load draw: a fail rate of 0 always plays, and 1 never does.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) >= settings_.showFailRate;
}

const MediationError& SimulatedMediationSdk::LoadError() const
{
    return settings_.network ? settings_.noFill : settings_.noNetwork;
}

void SimulatedMediationSdk::LoadInterstitial()
{
    Require(AdUnit::Interstitial);
    // A repeated call while loading or loaded is dropped without an event; the first load's answer
    // serves both.
    if (interstitialLoading_ || interstitialLoaded_) return;
    interstitialLoading_ = true;
    Later(settings_.interstitialLoadSeconds, [this] {
        // Cleared before the events, so a handler of the failure can start the next load straight
        // away.
        interstitialLoading_ = false;
        if (NextLoadFills(AdUnit::Interstitial)) {
            // Set before the event, so a handler can show the ad at once.
            interstitialLoaded_ = true;
            interstitialReady();
        } else {
            interstitialLoadFailed(LoadError());
        }
    });
}

void SimulatedMediationSdk::ShowInterstitial()
{
    Require(AdUnit::Interstitial);
    if (showing_) return Later(0.0, [this] { interstitialShowFailed(kAlreadyShowing); });
    if (!interstitialLoaded_) return Later(0.0, [this] { interstitialShowFailed(kNotLoaded); });
    // The ad is used up before the outcome is known. A failed show costs it too, and a second show
    // during the opening delay answers that nothing is loaded.
    interstitialLoaded_ = false;
    if (!NextShowPlays()) return Later(settings_.openSeconds, [this] { interstitialShowFailed(settings_.showError); });
    Later(settings_.openSeconds, [this] {
        // Another ad came on screen while this one was opening: one ad at a time.
        if (showing_) return interstitialShowFailed(kAlreadyShowing);
        // Opened before the events, so handlers already find the ad in showing_.
        Open(AdUnit::Interstitial);
        interstitialOpened();
        interstitialShowSucceeded();
    });
}

void SimulatedMediationSdk::LoadRewarded()
{
    // Several paths call this. While a retry waits neither flag is set, so another call may start
    // a load, and the retry then ends here if that load is running or done.
    if (rewardedLoading_ || rewardedAvailable_) return;
    rewardedLoading_ = true;
    Later(settings_.rewardedLoadSeconds, [this] {
        rewardedLoading_ = false;
        if (!NextLoadFills(AdUnit::RewardedVideo))
            return Later(settings_.rewardedRetrySeconds, [this] { LoadRewarded(); });
        rewardedAvailable_ = true;
        rewardedAvailabilityChanged(true);
    });
}

void SimulatedMediationSdk::ShowRewardedVideo()
{
    Require(AdUnit::RewardedVideo);
    if (showing_) return Later(0.0, [this] { rewardedShowFailed(kAlreadyShowing); });
    if (!rewardedAvailable_) return Later(0.0, [this] { rewardedShowFailed(kNoVideo); });
    rewardedAvailable_ = false;
    Later(0.0, [this] { rewardedAvailabilityChanged(false); });
    if (!NextShowPlays()) {
        return Later(settings_.openSeconds, [this] {
            rewardedShowFailed(settings_.showError);
            // A failed show never reaches Close, which normally loads the next video, so it is
            // done here.
            LoadRewarded();
        });
    }
    Later(settings_.openSeconds, [this] {
        if (showing_) {
            rewardedShowFailed(kAlreadyShowing);
            return LoadRewarded();
        }
        Open(AdUnit::RewardedVideo);
        rewardedOpened();
        rewardedStarted();
    });
}

void SimulatedMediationSdk::Open(AdUnit unit)
{
    const bool rewarded = unit == AdUnit::RewardedVideo;
    const double length = rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    // The close button never comes later than the end: a 2-second ad with a 3-second button delay
    // can be closed at 2.
    showing_ = ShownAd{unit, Now(), length, std::min(settings_.closeButtonSeconds, length), false};
    const int id = ++showId_;
    ++adsShown_;
    // Queued ahead of the close because both may be due at the same moment, as when headless. The
    // finish has to run first: after Close it would find no ad and grant nothing.
    if (rewarded) Later(length, [this, id] { FinishRewarded(id); });
    std::optional<double> closeAfter = settings_.viewerClosesAfter;
    if (!closeAfter && Application::isHeadless()) closeAfter = length;
    if (closeAfter) Later(*closeAfter, [this, id] { Close(id); });
}

void SimulatedMediationSdk::FinishRewarded(int showId)
{
    // Ignores the timer of an ad that is gone: if ad 1 closes at 4 seconds and ad 2 is open when
    // ad 1's 15-second timer fires, the numbers differ.
    if (!showing_ || showId != showId_) return;
    showing_->ended = true;
    rewardedEnded();
    if (!settings_.rewardAfterClose) rewardedRewarded(RewardPlacement{});
}

void SimulatedMediationSdk::CloseShownAd()
{
    // A press before the close button is due is ignored. The number is taken now, so the queued
    // close cannot hit a later ad.
    if (!showing_ || !showing_->CanClose(Now())) return;
    const int id = showId_;
    Later(0.0, [this, id] { Close(id); });
}

void SimulatedMediationSdk::Close(int showId)
{
    if (!showing_ || showId != showId_) return;
    const ShownAd ad = *showing_;
    // Cleared before the events so that a handler can show another ad; the copy above keeps what
    // is still needed.
    showing_.reset();
    if (ad.unit == AdUnit::Interstitial) return interstitialClosed();
    rewardedClosed();
    // Only a video that ran to its end earns the late reward: closing at 14 of 15 seconds grants
    // none.
    if (ad.ended && settings_.rewardAfterClose) Later(0.0, [this] { rewardedRewarded(RewardPlacement{}); });
    LoadRewarded();
}

void SimulatedMediationSdk::LoadBanner(const BannerRequest& request)
{
    Require(AdUnit::Banner);
    // Each call queues its own answer, with no check for a load under way, and lastBanner_ keeps
    // the newest request. A banner does not occupy showing_, so it can be up together with a
    // full-screen ad.
    lastBanner_ = request;
    Later(settings_.bannerLoadSeconds, [this] {
        if (!NextLoadFills(AdUnit::Banner)) return bannerLoadFailed(LoadError());
        bannerVisible_ = true;
        bannerLoaded();
    });
}

} // namespace engine
