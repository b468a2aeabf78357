#pragma once
#include "engine/event/Event.h"
#include "game/ads/RewardType.h"
#include "game/core/MonoSingleton.h"
#include "game/screens/StateInApplication.h"
#include <cstdint>

namespace engine {
class CanvasGroup;
}

// The game's ad triggers: the one place screens and the player ask for an ad.
//
// How to use it (subscribe first, then ask):
//   AdsController::Single()->VideoStatusAction.Add(this, &MyWindow::OnVideo);
//   if (!AdsController::Single()->ShowRewardAd(RewardType::Continue, group, StateInApplication::continueGame))
//       AdsController::Single()->VideoStatusAction.Remove(this, &MyWindow::OnVideo); // no video: notice shown
//
// - ShowRewardAd: true means the request went out and exactly one outcome will come
//   through VideoStatusAction (true 0.25 s after the video was watched, false when it
//   failed or was closed before its end). False means no video was ready: the no-video
//   notice is open, `Unavail` played, and no outcome comes for this call.
// - ShowInterstitialAd: VideoStatusAction gets false at once (before the call returns)
//   when no interstitial can be shown or there is no network, else true 0.25 s after the
//   interstitial closed, or false when it failed.
// - After every notification the subscriber list is emptied: a handler is called at most
//   once and never has to unsubscribe after it was called.
class AdsController : public MonoSingleton<AdsController> {
public:
    engine::Event<bool> VideoStatusAction;
    // The no-video notice: the menu's notice window listens (state to return to, group to dim).
    engine::Event<StateInApplication, engine::CanvasGroup*> NoVideoNotice;

    bool ShowRewardAd(Quorvex::Utils::RewardType type, engine::CanvasGroup* group, StateInApplication state);
    void ShowInterstitialAd();
    void ShowBannerAd(bool) { }

    // Rewards that reached a requester (for the session report).
    int32_t rewardsPaid() const { return rewardsPaid_; }

private:
    void AdsCompleted();
    void SendCompleted();
    void AdsFailed();
    void Notify(bool status);

    bool rewardPending_ = false;
    int32_t rewardsPaid_ = 0;
};
