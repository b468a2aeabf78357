#pragma once
#include "game/screens/StateInApplication.h"
#include <functional>

namespace engine {
class CanvasGroup;
}

// How the run's windows ask the ad triggers for a video or an interstitial and hear the
// outcome once, on behalf of `owner`.
class WindowAds {
public:
    enum class Video { Continue, MultiplyRewards };

    // Whether the network can be reached; a window asks before offering a video. Without one
    // the no-network notice opens over `group` and gives `state` back when it closes.
    static bool CheckConnection(StateInApplication state, engine::CanvasGroup* group);
    // False when no video can be shown (the no-video notice opens over `group`, and
    // `onWatched` is never called); otherwise `onWatched` hears the outcome once.
    static bool ShowRewardAd(const void* owner, Video video, engine::CanvasGroup* group, StateInApplication state,
                             std::function<void(bool watched)> onWatched);
    // `onDone` hears once whether the interstitial was shown, also when none could be.
    static void ShowInterstitialAd(const void* owner, std::function<void(bool shown)> onDone);
};
