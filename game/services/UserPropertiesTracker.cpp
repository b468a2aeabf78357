/*
 * Keeps counters and time totals in PlayerPrefs and passes each new figure on to the cloud. Count
 * and AddTotal share one pattern: read the stored value, send the new one through SetProperty,
 * then store it. SetProperty accepts only keys found in keyMap, which Awake fills, so nothing can
 * be sent before that. Play time is summed from frame times, total time from realtime marks.
 */
#include "game/services/UserPropertiesTracker.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/Development.h"
#include "game/services/CloudServicesManager.h"

UserPropertiesTracker* UserPropertiesTracker::Instance()
{
    if (!instance_) engine::Debug::LogError("UserPropertiesTracker: no tracker in the scene");
    return instance_;
}

void UserPropertiesTracker::Awake()
{
    // The first tracker to wake keeps the role; a later one removes itself without filling its
    // map.
    if (instance_ && instance_ != this) {
        engine::Object::Destroy(this);
        return;
    }
    instance_ = this;
    FillKeyMap();
}

void UserPropertiesTracker::OnDestroy()
{
    // A duplicate being destroyed must not clear the registration of the tracker still in use.
    if (instance_ == this) instance_ = nullptr;
}

void UserPropertiesTracker::FillKeyMap()
{
    for (const char* key :
         {"ab", "uid", "bannerads_click", "bannerads_show", "fullads_click", "fullads_finish", "fullads_show",
          "videoads_click", "videoads_finish", "videoads_show", "lvl", "screen", "session", "session_duration",
          "song_buy", "song_end", "song_start", "total_time", "play_time"})
        keyMap[key] = key;
    // The map changes only the name sent to the cloud: "ccol" goes out as song_end, while stored
    // values keep the caller's key.
    keyMap["ccol"] = "song_end";
    keyMap["cown"] = "song_start";
    keyMap["scol"] = "total_time";
    keyMap["sown"] = "play_time";
}

bool UserPropertiesTracker::SetProperty(const std::string& key, const engine::AnalyticsValue& value)
{
    const auto found = keyMap.find(key);
    if (found == keyMap.end()) {
        engine::Debug::LogError(gameObject()->name() + " you are not init for this key, and it not be tracked!");
        // Count and AddTotal ignore this result, so they store the new value even when it was not
        // sent.
        return false;
    }
    const std::string text = engine::AnalyticsText(value);
    Development::Log("UserPropertiesTracker [" + key + "] : " + text, 3);
    CloudServicesManager::Instance()->SetUserProperty(found->second, text);
    return true;
}

void UserPropertiesTracker::Count(const std::string& key)
{
    // A key with nothing stored reads as 0, so the first count sends and stores 1.
    const int value = GetCachedInt(key) + 1;
    SetProperty(key, value);
    CacheInt(key, value);
}

void UserPropertiesTracker::AddTotal(const std::string& key, float value)
{
    const float total = GetCachedFloat(key) + value;
    SetProperty(key, total);
    CacheFloat(key, total);
}

void UserPropertiesTracker::AddSongStart()
{
    Count("song_start");
    curPlayTime = engine::Time::realtimeSinceStartup();
    // Starts the run at zero, so that AddSongEnd adds only this run's seconds to the stored total.
    playTimePassed = 0.f;
}

void UserPropertiesTracker::AddSongEnd()
{
    Count("song_end");
    // playTimePassed is cleared by the next AddSongStart, not here, so call this once per run.
    AddTimeSP(playTimePassed);
}

float UserPropertiesTracker::SecondsSince(std::optional<double>& mark)
{
    const double now = engine::Time::realtimeSinceStartup();
    if (!mark) {
        mark = now;
        return 0.f;
    }
    // With the mark at 100 and the clock at 130 this gives 30 and moves the mark to 130, so a call
    // at 145 gives 15 and no second counts twice.
    const double seconds = now - *mark;
    mark = now;
    return static_cast<float>(seconds);
}

// Pausing adds the time since the mark; returning only moves the mark, which leaves out the time
// in the background. With the mark at 10, a pause at 60, a return at 200 and a quit at 230 add 50
// + 30 = 80 seconds.
void UserPropertiesTracker::OnApplicationPause(bool paused)
{
    if (paused)
        UpdateTotalPlayTime();
    else
        curTotalTime = engine::Time::realtimeSinceStartup();
}

void UserPropertiesTracker::OnApplicationQuit() { UpdateTotalPlayTime(); }

int UserPropertiesTracker::GetCachedInt(const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0); }
float UserPropertiesTracker::GetCachedFloat(const std::string& key) { return engine::PlayerPrefs::GetFloat(key, 0.f); }
void UserPropertiesTracker::CacheInt(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }
void UserPropertiesTracker::CacheFloat(const std::string& key, float value)
{
    engine::PlayerPrefs::SetFloat(key, value);
}
void UserPropertiesTracker::CacheString(const std::string& key, const std::string& value)
{
    engine::PlayerPrefs::SetString(key, value);
}
