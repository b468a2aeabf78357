/*
 * Puts a window's ad requests to AdsController and routes the outcome back through its
 * VideoStatusAction. Rewarded videos and interstitials register there in the same way, under the
 * caller's owner and one common key.
 */
#include "game/screens/WindowAds.h"
#include "engine/log/Debug.h"
#include "game/ads/AdsController.h"
#include "game/screens/GUIBadInternet.h"

namespace {
constexpr const char* kKey = "window";
}

bool WindowAds::CheckConnection(StateInApplication state, engine::CanvasGroup* group)
{
    if (GUIBadInternet::CheckConnection(state, group)) return true;
    engine::Debug::LogWarning("No connection: the video cannot be shown");
    return false;
}

bool WindowAds::ShowRewardAd(const void* owner, Video video, engine::CanvasGroup* group, StateInApplication state,
                             std::function<void(bool watched)> onWatched)
{
    AdsController* ads = AdsController::Single();
    const auto type =
        video == Video::Continue ? Quorvex::Utils::RewardType::Continue : Quorvex::Utils::RewardType::MultiplyRewards;
    // Registered before the request, so an outcome raised during the call still finds its
    // listener. A refusal takes the registration back, or the next ad's outcome would reach this
    // window.
    ads->VideoStatusAction.Add(owner, kKey, std::move(onWatched));
    if (ads->ShowRewardAd(type, group, state)) return true;
    ads->VideoStatusAction.Remove(owner, kKey);
    return false;
}

void WindowAds::ShowInterstitialAd(const void* owner, std::function<void(bool shown)> onDone)
{
    AdsController* ads = AdsController::Single();
    ads->VideoStatusAction.Add(owner, kKey, std::move(onDone));
    ads->ShowInterstitialAd();
}
