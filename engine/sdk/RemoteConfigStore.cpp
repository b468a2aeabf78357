/*
 * Moves configuration values through three layers: defaults, fetched and active. Fetch fills the
 * fetched layer from the cache or the source, Activate turns it into the active one, and Get looks
 * in the active layer before the defaults. File and network work runs without the mutex, which is
 * taken only to read or publish shared state, so readers do not wait for a slow fetch. settings_
 * is read without the lock and must not change after construction.
 */
#include "engine/sdk/RemoteConfigStore.h"
#include "engine/log/Debug.h"
#include "engine/net/BlockingHttp.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include <chrono>
#include <set>

namespace engine {

namespace {
constexpr long kFetchTimeoutSeconds = 10;

bool IsHttp(const std::string& source) { return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0; }

// All values are kept as text: a string loses its quotes, while 3 becomes "3" and true becomes
// "true".
std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }
} // namespace

double RemoteConfigStore::Now() const
{
    if (settings_.clock) return settings_.clock();
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

void RemoteConfigStore::SetDefaults(const std::map<std::string, AnalyticsValue>& defaults)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Merges into the earlier defaults: the same key is overwritten, other keys stay.
    for (const auto& [key, value] : defaults) defaults_[key] = AnalyticsText(value);
}

std::optional<RemoteConfigStore::Values> RemoteConfigStore::ValuesOf(const nlohmann::json& object)
{
    // This also catches text that failed to parse, since a discarded JSON value is not an object.
    if (!object.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : object.items()) values[key] = TextOf(value);
    return values;
}

std::optional<nlohmann::json> RemoteConfigStore::ReadCache(const std::string& path) const
{
    auto text = File::ReadAllText(path);
    if (!text) return std::nullopt;
    auto cache = nlohmann::json::parse(*text, nullptr, false);
    // The shape is checked here so that Fetch can read both fields without an exception. A missing
    // file is ordinary and stays silent; only a damaged one is logged.
    if (!cache.is_object() || !cache.contains("fetched_at") || !cache["fetched_at"].is_number() ||
        !cache.contains("values") || !cache["values"].is_object()) {
        Debug::LogWarning("RemoteConfig: the cache " + path + " is damaged and is fetched again");
        return std::nullopt;
    }
    return cache;
}

std::optional<RemoteConfigStore::Values> RemoteConfigStore::ReadSource(std::string* error) const
{
    std::optional<std::string> text;
    if (IsHttp(settings_.source)) {
        text = BlockingHttp::Get(settings_.source, kFetchTimeoutSeconds, error);
    } else {
        // A leading "/" means a path on disk; other names are looked up in the game's content.
        text = settings_.source.starts_with("/") ? File::ReadAllText(settings_.source)
                                                 : Resources::LoadText(settings_.source);
        if (!text) *error = "cannot read " + settings_.source;
    }
    if (!text) return std::nullopt;
    auto values = ValuesOf(nlohmann::json::parse(*text, nullptr, false));
    if (!values) *error = settings_.source + " is not a JSON object";
    return values;
}

// Takes the mutex itself, so it must not be called with the lock held. Fetched and active values
// stay as they were, and the game keeps running on them.
void RemoteConfigStore::Fail(FetchFailureReason reason)
{
    std::lock_guard<std::mutex> lock(mutex_);
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

TaskOutcome RemoteConfigStore::Fetch(double cacheExpirationHours, const std::string& dataFolder)
{
    // A scripted end touches neither cache nor source. Canceled is recorded as a failure as well,
    // though the caller gets Canceled back.
    if (settings_.scriptedOutcome != TaskOutcome::Completed) {
        Fail(FetchFailureReason::Error);
        return settings_.scriptedOutcome;
    }
    const std::string cachePath = dataFolder + "/" + kCacheFile;
    const double now = Now();
    if (auto cache = ReadCache(cachePath);
        cache && now - cache->at("fetched_at").get<double>() < cacheExpirationHours * 3600.0) {
        Debug::Log("RemoteConfig: answered from the cache kept in the data folder");
        std::lock_guard<std::mutex> lock(mutex_);
        fetched_ = ValuesOf(cache->at("values"));
        // The reported time is when the values came from the source, not when the cache was read.
        info_ = {LastFetchStatus::Success, FetchFailureReason::None, FetchSource::Cache,
                 cache->at("fetched_at").get<double>(), 0.0};
        return TaskOutcome::Completed;
    }
    std::string error;
    auto values = ReadSource(&error);
    if (!values) {
        Debug::LogWarning("RemoteConfig: fetch failed: " + error);
        Fail(FetchFailureReason::Error);
        return TaskOutcome::Faulted;
    }
    nlohmann::json cache{{"fetched_at", now}, {"values", *values}};
    // Failing to write the cache does not fail the fetch: the values are in memory and can be
    // activated, but a later launch cannot reuse them.
    if (!File::WriteAllText(cachePath, cache.dump(), &error))
        Debug::LogWarning("RemoteConfig: cache not kept: " + error);
    std::lock_guard<std::mutex> lock(mutex_);
    fetched_ = std::move(values);
    info_ = {LastFetchStatus::Success, FetchFailureReason::None, FetchSource::Network, now, 0.0};
    return TaskOutcome::Completed;
}

bool RemoteConfigStore::Activate()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!fetched_) return false;
    // The fetched set replaces the active one whole, so a key it lacks falls back to its default.
    active_ = std::move(*fetched_);
    // A moved-from optional still holds a value. Without the reset, a second Activate would
    // replace the active values with what the move left behind.
    fetched_.reset();
    return true;
}

ConfigValue RemoteConfigStore::Get(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return {it->second, true};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, true};
    // A key in neither layer gives a default-built ConfigValue. Values fetched but not yet
    // activated are not looked at.
    return {};
}

std::vector<std::string> RemoteConfigStore::Keys() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The set drops keys present in both layers and returns the rest sorted.
    std::set<std::string> keys;
    for (const auto& entry : defaults_) keys.insert(entry.first);
    for (const auto& entry : active_) keys.insert(entry.first);
    return {keys.begin(), keys.end()};
}

RemoteFetchInfo RemoteConfigStore::Info() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return info_;
}

} // namespace engine
