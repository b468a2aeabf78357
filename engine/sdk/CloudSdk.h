#pragma once
#include "engine/event/Event.h"
#include "engine/sdk/AnalyticsValue.h"
#include "engine/sdk/CloudTypes.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The cloud services the game uses: a dependency check, analytics events and user
// properties, remote configuration and push messaging. Asynchronous answers arrive
// on background threads, as with the real service.
class CloudSdk {
public:
    virtual ~CloudSdk() = default;

    // The SDK in use: a LocalCloudSdk set up from "sdk/cloud.json" unless one was installed.
    static CloudSdk& Get();
    // Tests put a scripted SDK in; nullptr goes back to the default one.
    static void Install(std::unique_ptr<CloudSdk> sdk);

    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // Throws std::runtime_error when the service refuses the event.
    virtual void LogEvent(const std::string& name, const std::vector<CloudParameter>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    virtual void SetDefaults(const std::map<std::string, AnalyticsValue>& defaults) = 0;
    virtual void SetDeveloperMode(bool on) = 0;
    // Values fetched within the expiration come from the cache, older ones from the source.
    virtual void FetchAsync(double cacheExpirationHours, std::function<void(TaskOutcome)> done) = 0;
    // Makes the last fetched values the ones readers see; false when nothing new was fetched.
    virtual bool ActivateFetched() = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual RemoteFetchInfo Info() const = 0;

    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void SubscribeAsync(const std::string& topic) = 0;
    Event<const CloudMessage&> MessageReceived;
    Event<const std::string&> TokenReceived;
};

} // namespace engine
