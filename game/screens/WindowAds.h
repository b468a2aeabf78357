#pragma once
#include <functional>

// How the run's windows ask for a video or an interstitial and hear the outcome once.
// The one place that knows who shows ads; until the ad controller is in the game a
// video counts as watched and an interstitial as not shown, both at once.
class WindowAds {
public:
    enum class Video { Continue, MultiplyRewards };

    // Whether the network can be reached; a window asks before offering a video.
    static bool CheckConnection();
    // False when no video can be shown (then `onWatched` is never called).
    static bool ShowRewardAd(Video video, std::function<void(bool watched)> onWatched);
    static void ShowInterstitialAd(std::function<void(bool shown)> onDone);
};
