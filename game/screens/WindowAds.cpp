#include "game/screens/WindowAds.h"
#include "engine/log/Debug.h"
#include "engine/storage/Application.h"

bool WindowAds::CheckConnection()
{
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) return true;
    engine::Debug::LogWarning("No connection: the video cannot be shown");
    return false;
}

bool WindowAds::ShowRewardAd(Video, std::function<void(bool watched)> onWatched)
{
    if (onWatched) onWatched(true);
    return true;
}

void WindowAds::ShowInterstitialAd(std::function<void(bool shown)> onDone)
{
    if (onDone) onDone(false);
}
