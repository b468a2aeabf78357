#pragma once
#include "engine/sdk/DelayedAnswers.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationSettings.h"
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace engine {

// The ad network played locally: loads fill or fail after their time, shown ads stay on
// screen for their length and close as the viewer decides, rewarded videos load again
// after each show. Answers come on the main thread at the start of a later frame, on the
// unscaled frame clock. Tests script the next outcomes exactly; without a script the
// settings' shares decide with the settings' own seed, so the game's random draws are untouched.
class SimulatedMediationSdk : public MediationSdk {
public:
    explicit SimulatedMediationSdk(MediationSettings settings = {});
    ~SimulatedMediationSdk() override;

    void SetClientSideCallbacks(bool on) override { clientCallbacks_ = on; }
    std::string AdvertiserId() override { return settings_.advertiserId; }
    void ValidateIntegration() override;
    std::string Version() override { return "7.2.0-local"; }
    void SetUserId(const std::string& id) override { userId_ = id; }
    void Init(const std::string& appKey, AdUnit unit) override;

    bool IsInterstitialReady() override { return interstitialLoaded_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() override { return rewardedAvailable_; }
    void ShowRewardedVideo() override;

    void LoadBanner(const BannerRequest& request) override;
    void HideBanner() override { bannerVisible_ = false; }
    void DestroyBanner() override { bannerVisible_ = false; }

    void OnApplicationPause(bool paused) override { paused_ = paused; }

    const ShownAd* Showing() const override { return showing_ ? &*showing_ : nullptr; }
    void CloseShownAd() override;

    // Scripting: the next loads bring an ad (true) or nothing (false), the next shows of a
    // loaded ad play (true) or fail (false); after the script the settings' shares decide.
    void ScriptLoads(AdUnit unit, std::vector<bool> fills)
    {
        loadScript_[static_cast<int>(unit)].assign(fills.begin(), fills.end());
    }
    void ScriptShows(std::vector<bool> plays) { showScript_.assign(plays.begin(), plays.end()); }
    void SetNetwork(bool on) { settings_.network = on; }
    MediationSettings& settings() { return settings_; }

    bool UnitStarted(AdUnit unit) const { return started_[static_cast<int>(unit)]; }
    const std::string& userId() const { return userId_; }
    const std::optional<BannerRequest>& lastBanner() const { return lastBanner_; }
    bool bannerVisible() const { return bannerVisible_; }
    int adsShown() const { return adsShown_; }
    int loadsAnswered(AdUnit unit) const { return loadsAnswered_[static_cast<int>(unit)]; }
    bool paused() const { return paused_; }

private:
    static double Now() { return DelayedAnswers::Now(); }
    void Later(double seconds, std::function<void()> deliver) { answers_.Later(seconds, std::move(deliver)); }
    void Require(AdUnit unit) const;
    bool NextLoadFills(AdUnit unit);
    bool NextShowPlays();
    const MediationError& LoadError() const;
    void LoadRewarded();
    void Open(AdUnit unit);
    void Close(int showId);
    void FinishRewarded(int showId);

    MediationSettings settings_;
    std::mt19937 random_;
    DelayedAnswers answers_;
    bool started_[3] = {false, false, false};
    bool clientCallbacks_ = false;
    bool interstitialLoaded_ = false;
    bool interstitialLoading_ = false;
    bool rewardedAvailable_ = false;
    bool rewardedLoading_ = false;
    bool bannerVisible_ = false;
    bool paused_ = false;
    std::string userId_;
    std::optional<BannerRequest> lastBanner_;
    std::optional<ShownAd> showing_;
    int showId_ = 0;
    int adsShown_ = 0;
    int loadsAnswered_[3] = {0, 0, 0};
    std::deque<bool> loadScript_[3];
    std::deque<bool> showScript_;
};

} // namespace engine
