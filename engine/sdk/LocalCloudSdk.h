#pragma once
#include "engine/sdk/BackgroundTasks.h"
#include "engine/sdk/CloudSdk.h"
#include "engine/sdk/PushInbox.h"
#include "engine/sdk/RemoteConfigStore.h"
#include <mutex>

namespace engine {

// The cloud services run here: the dependency check answers after a delay on a thread of
// its own; events and user properties go to the analytics file; remote configuration is
// read from a file or an HTTP address and cached in the data folder; push messages are
// picked up from the inbox folder. Everything it answers can be scripted in its settings.
class LocalCloudSdk : public CloudSdk {
public:
    struct Settings {
        DependencyStatus dependencyAnswer = DependencyStatus::Available;
        int dependencyDelayMs = 50;
        bool refuseEvents = false; // every LogEvent throws
        RemoteConfigStore::Settings remoteConfig;
    };
    // Reads "sdk/cloud.json" from the content (missing keys keep their defaults); the
    // environment's ZS_REMOTE_CONFIG_SOURCE replaces the remote configuration's source.
    static Settings LoadSettings();

    explicit LocalCloudSdk(Settings settings);
    ~LocalCloudSdk() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<CloudParameter>& params) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    void SetDefaults(const std::map<std::string, AnalyticsValue>& defaults) override;
    void SetDeveloperMode(bool on) override;
    void FetchAsync(double cacheExpirationHours, std::function<void(TaskOutcome)> done) override;
    bool ActivateFetched() override;
    ConfigValue GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;
    RemoteFetchInfo Info() const override;

    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    void SubscribeAsync(const std::string& topic) override;

    // Waits for every background answer, including those started by other answers.
    void WaitIdle() { tasks_.WaitIdle(); }
    RemoteConfigStore& remoteConfig() { return remoteConfig_; }
    PushInbox& inbox() { return inbox_; }
    bool analyticsEnabled() const;
    std::vector<std::string> topics() const;

private:
    static Settings ReadSettingsFile();

    Settings settings_;
    RemoteConfigStore remoteConfig_;
    PushInbox inbox_;
    mutable std::mutex mutex_;
    bool analyticsEnabled_ = false;
    std::vector<std::string> topics_;
    BackgroundTasks tasks_; // last: joined before the rest goes
};

} // namespace engine
