#pragma once
#include "engine/scene/GameObject.h"
#include "engine/storage/Application.h"
#include "game/ads/AdsController.h"
#include "tests/game/ads/FakeAdsProvider.h"
#include <memory>

// The ad manager over a provider the test drives, and the ad triggers the windows ask.
class WindowAdsStage {
public:
    void Build()
    {
        helper = engine::GameObject::Create("AdHelper")->AddComponent<FakeAdHelper>();
        helper->Initialize("key", nullptr);
        provider = helper->fake;
        // No interstitial: the windows go on the same way without one.
        provider->interstitialReady = false;
        engine::GameObject::Create("AdsController")->AddComponent<AdsController>();
        engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    static void TearDown() { engine::Application::SetInternetReachabilityOverride(std::nullopt); }
    // The viewer watches the video to its end; the window hears it a quarter second later.
    void WatchVideo()
    {
        provider->OnRewardVideoOpened();
        provider->OnRewardedVideoAdEnded();
        provider->OnRewardedVideoAdRewarded();
        provider->OnRewardVideoClosed();
    }
    void SkipVideo()
    {
        provider->OnRewardVideoOpened();
        provider->OnRewardVideoClosed();
    }

    FakeAdHelper* helper = nullptr;
    FakeAdsProvider* provider = nullptr;
};
