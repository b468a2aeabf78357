/*
 * Replaces the real ad provider in tests of the ad manager. Requests to show are only recorded and
 * answer nothing, so a test must raise the opened, closed or failed notifications itself; the
 * three flags decide what the provider claims to have ready. FakeAdHelper hands this provider to
 * the manager and keeps a pointer to it for the test.
 */
#pragma once
#include "engine/time/Time.h"
#include "game/ads/AdHelper.h"
#include "game/ads/AdsProvider.h"
#include <memory>
#include <string>
#include <vector>

// A provider the test drives by hand: it records when it was asked to show and raises
// whatever notification the test fires.
class FakeAdsProvider : public Quorvex::Utils::AdsProvider {
public:
    bool interstitialReady = true;
    bool rewardReady = true;
    bool rewardAvailable = true;
    // Holds the game time of each ask rather than a count, which lets tests check the spacing of
    // retries.
    std::vector<double> interstitialAsks;
    int rewardAsks = 0;
    std::vector<std::pair<int, int>> banners;

    std::string Name() override { return "MediationNetwork"; }
    engine::Routine Initialize(std::string, UserPropertiesTracker*) override
    {
        // Reports success straight away and never waits; the co_return is what makes this body a
        // coroutine.
        OnInitialized();
        co_return;
    }
    void OnApplicationPaused(bool) override { }
    void OnEnabled() override { }
    void ShowInterstitial() override { interstitialAsks.push_back(engine::Time::timeAsDouble()); }
    void ShowRewardVideo() override { ++rewardAsks; }
    void ShowbannerAds(Quorvex::Utils::AdsBannerSize size, Quorvex::Utils::AdsBannerPosition) override
    {
        // Only the size is kept, so banners at different positions look the same in the list,
        // which both banner calls share.
        banners.emplace_back(size.Width(), size.Height());
    }
    void ShowBannerAdsPlacement(Quorvex::Utils::AdsBannerSize size, Quorvex::Utils::AdsBannerPosition,
                                std::string) override
    {
        banners.emplace_back(size.Width(), size.Height());
    }
    void HideBannerAds() override { }
    void DestroyBannerAds() override { }
    bool IsInterstitialReady() override { return interstitialReady; }
    bool IsRewardVideoReady() override { return rewardReady; }
    bool IsBannerReady() override { return true; }
    bool IsRewardVideoAvailable() override { return rewardAvailable; }
};

// The ad manager with that provider in place of the network's.
class FakeAdHelper : public Quorvex::Utils::AdHelper {
public:
    // Null until CreateProvider runs. It does not own the provider; the unique_ptr returned there
    // does.
    FakeAdsProvider* fake = nullptr;

protected:
    std::unique_ptr<Quorvex::Utils::AdsProvider> CreateProvider(const std::string&) override
    {
        auto p = std::make_unique<FakeAdsProvider>();
        fake = p.get();
        return p;
    }
};
