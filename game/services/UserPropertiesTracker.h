#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/sdk/AnalyticsValue.h"
#include <map>
#include <optional>
#include <string>

// Per-player counters and totals kept in the preferences store; every change is also set
// as a user property of the cloud analytics.
class UserPropertiesTracker : public engine::MonoBehaviour {
public:
    // The registered tracker; logs an error and gives null when there is none.
    static UserPropertiesTracker* Instance();
    // The registered tracker or null, without a log line.
    static UserPropertiesTracker* Registered() { return instance_; }

    std::map<std::string, std::string> keyMap;
    std::optional<double> curTotalTime; // realtime seconds marks
    std::optional<double> curPlayTime;
    float playTimePassed = 0.f;

    bool SetProperty(const std::string& key, const engine::AnalyticsValue& value);

    void AddInterstitialClickCount() { Count("fullads_click"); }
    void AddInterstitialShowCount() { Count("fullads_show"); }
    void AddInterstitialFinishCount() { Count("fullads_finish"); }
    void AddRewardVideoClickCount() { Count("videoads_click"); }
    void AddRewardVideoShowCount() { Count("videoads_show"); }
    void AddRewardVideoFinishCount() { Count("videoads_finish"); }
    void AddBannerAdsClickCount() { Count("bannerads_click"); }
    void AddBannerAdsShowCount() { Count("bannerads_show"); }
    void AddSessionCount() { Count("session"); }
    void AddSongBuy() { Count("song_buy"); }
    void AddSownCount() { Count("sown"); }
    void AddSongStart();
    void AddSongEnd();
    void AddPlayTimePass(float time) { playTimePassed += time; }
    void AddTimeSP(float value) { AddTotal("play_time", value); }
    void UpdateTotalTimeSP() { AddTotal("play_time", playTimePassed); }
    void AddTotalPlayTime(float value) { AddTotal("total_time", value); }
    void UpdateTotalPlayTime() { AddTotalPlayTime(SecondsSince(curTotalTime)); }
    float GetDiffPlayDateTime() { return SecondsSince(curPlayTime); }

    void SetLevel(int level) { SetProperty("lvl", level); }
    void SetUID(const std::string& value) { SetProperty("uid", value); }
    void AddScreen(const std::string& screen) { SetProperty("screen", screen); }
    void AddSessionDuration(float timeDuration) { SetProperty("session_duration", timeDuration); }
    void SetABTestting(const std::string&) { }

    static int GetCachedInt(const std::string& key);
    static float GetCachedFloat(const std::string& key);
    static void CacheInt(const std::string& key, int value);
    static void CacheFloat(const std::string& key, float value);
    static void CacheString(const std::string& key, const std::string& value);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Count(const std::string& key);
    void AddTotal(const std::string& key, float value);
    // Seconds from the mark to now, moving the mark to now; 0 (and a new mark) when unset.
    static float SecondsSince(std::optional<double>& mark);
    void FillKeyMap();

    static inline UserPropertiesTracker* instance_ = nullptr;
};
