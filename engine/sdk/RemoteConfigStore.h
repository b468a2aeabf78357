#pragma once
#include "engine/sdk/AnalyticsValue.h"
#include "engine/sdk/CloudTypes.h"
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Remote configuration kept on the device: the defaults the game sets, the values of the
// last fetch (waiting for activation) and the active ones. A fetch reads the cache file
// in the data folder while it is younger than the expiration, else the source (a content
// file, a path or an http(s) address), and writes the cache again. Safe across threads.
class RemoteConfigStore {
public:
    struct Settings {
        std::string source = "BuildGame/RemoteConfig.json";
        int fetchDelayMs = 30;
        // Completed lets the fetch run; Canceled or Faulted end every fetch that way.
        TaskOutcome scriptedOutcome = TaskOutcome::Completed;
        std::function<double()> clock; // seconds since the epoch; the wall clock when empty
    };
    static constexpr const char* kCacheFile = "remote_config_cache.json";

    explicit RemoteConfigStore(Settings settings) : settings_(std::move(settings)) { }

    void SetDefaults(const std::map<std::string, AnalyticsValue>& defaults);
    // Runs on the calling (background) thread; the data folder is where the cache lives.
    TaskOutcome Fetch(double cacheExpirationHours, const std::string& dataFolder);
    bool Activate();
    ConfigValue Get(const std::string& key) const;
    std::vector<std::string> Keys() const;
    RemoteFetchInfo Info() const;
    int fetchDelayMs() const { return settings_.fetchDelayMs; }

private:
    using Values = std::map<std::string, std::string>;
    double Now() const;
    std::optional<nlohmann::json> ReadCache(const std::string& path) const;
    std::optional<Values> ReadSource(std::string* error) const;
    static std::optional<Values> ValuesOf(const nlohmann::json& object);
    void Fail(FetchFailureReason reason);

    Settings settings_;
    mutable std::mutex mutex_;
    Values defaults_;
    std::optional<Values> fetched_;
    Values active_;
    RemoteFetchInfo info_;
};

} // namespace engine
