/*
 * Passes ad requests to the ad manager and turns the way each ad ends into one VideoStatusAction
 * call. Both kinds of ad share AdsCompleted and AdsFailed, which meet in Notify; rewardPending_
 * tells Notify whether a rewarded video was running.
 */
#include "game/ads/AdsController.h"
#include "engine/scene/Ref.h"
#include "engine/storage/Application.h"
#include "game/ads/AdHelper.h"
#include "game/music/SoundController.h"

using Quorvex::Utils::AdHelper;
using Quorvex::Utils::ClickShowAdsType;
using Quorvex::Utils::RewardType;

bool AdsController::ShowRewardAd(RewardType type, engine::CanvasGroup* group, StateInApplication state)
{
    AdHelper* ads = AdHelper::Instance();
    if (!ads || !ads->RewardVideoAvailable()) {
        NoVideoNotice(state, group);
        if (SoundController::inst) SoundController::inst->PlaySound(SoundsList::Unavail, 0.7f);
        return false;
    }
    rewardPending_ = true;
    // The ad can end after this object is destroyed, so the callbacks hold a Ref and test it
    // before calling back.
    engine::Ref<AdsController> self = this;
    ads->ShowRewardVideo(
        type,
        [self] {
            if (self) self->AdsCompleted();
        },
        [self] {
            if (self) self->AdsFailed();
        });
    return true;
}

void AdsController::ShowInterstitialAd()
{
    AdHelper* ads = AdHelper::Instance();
    const bool offline = engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    // A refusal is reported through Notify before this returns, unlike ShowRewardAd, which answers
    // with its return value.
    if (!ads || !ads->InterstitialVideoAvailable() || offline) return AdsFailed();
    rewardPending_ = false;
    engine::Ref<AdsController> self = this;
    ads->ShowInterstitial(
        [self] {
            if (self) self->AdsCompleted();
        },
        [self] {
            if (self) self->AdsFailed();
        },
        ClickShowAdsType::IntertitialAds);
}

void AdsController::AdsCompleted()
{
    // Only success is delayed by the quarter second; AdsFailed notifies straight away.
    Invoke([this] { SendCompleted(); }, 0.25f);
}

void AdsController::SendCompleted() { Notify(true); }

void AdsController::AdsFailed() { Notify(false); }

void AdsController::Notify(bool status)
{
    // Counted before the handlers run and the list is emptied, because a reward counts as paid
    // only if someone is subscribed to receive it.
    if (status && rewardPending_ && VideoStatusAction.HasHandlers()) ++rewardsPaid_;
    // Reset before the handlers are called, so one that starts another rewarded video keeps the
    // flag that request sets.
    rewardPending_ = false;
    VideoStatusAction(status);
    VideoStatusAction.Clear();
}
