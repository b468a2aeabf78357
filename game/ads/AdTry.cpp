/*
 * Tries a single ad and keeps the result in outcome_. Update waits until the ad is ready or time
 * is up, Ask subscribes to AdsController and places the request, and OnVideoStatus turns the
 * answer into text.
 */
#include "game/ads/AdTry.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "game/ads/AdHelper.h"
#include "game/ads/AdsController.h"

using Quorvex::Utils::AdHelper;

bool AdTry::Ready() const
{
    AdHelper* ads = AdHelper::instance;
    if (!ads || !ads->initialized) return false;
    return rewarded ? ads->RewardVideoAvailable() : ads->InterstitialVideoAvailable();
}

void AdTry::Update()
{
    if (asked_) return;
    waited_ += engine::Time::unscaledDeltaTime();
    // After 15 unscaled seconds it asks even if nothing is ready, so the try still ends with an
    // outcome such as "no video ready" or "interstitial failed".
    if (Ready() || waited_ >= kLongestWait) Ask();
}

void AdTry::Ask()
{
    asked_ = true;
    AdsController* triggers = AdsController::Single();
    // Subscribing has to come first, because ShowInterstitialAd can send its false before it
    // returns.
    triggers->VideoStatusAction.Add(this, &AdTry::OnVideoStatus);
    if (!rewarded) return triggers->ShowInterstitialAd();
    if (triggers->ShowRewardAd(Quorvex::Utils::RewardType::Custom, nullptr, StateInApplication::none)) return;
    // A refused video sends no status, so the handler must be taken off here or it would receive
    // the result of a later ad.
    triggers->VideoStatusAction.Remove(this, &AdTry::OnVideoStatus);
    outcome_ = "no video ready";
    engine::Debug::Log("Ads try: " + outcome_);
}

void AdTry::OnVideoStatus(bool status)
{
    if (rewarded)
        outcome_ = status ? "reward paid" : "not paid";
    else
        outcome_ = status ? "interstitial closed" : "interstitial failed";
    engine::Debug::Log("Ads try: " + outcome_);
}
