/*
 * Starts the cloud SDK in stages and passes events, user properties and configuration reads on to
 * it. Init requests a dependency check; a good answer starts analytics, messaging and the
 * configuration fetch, each behind its own switch. That answer and the end of the fetch may come
 * on other threads, so both queue their notifications to the main thread. The callbacks differ in
 * how they outlive the manager: the dependency answer uses the manager and must check the
 * lifeline, while the fetch steps are static and do not touch it.
 */
#include "game/services/CloudServicesManager.h"
#include "engine/log/Debug.h"
#include "engine/sdk/CloudSdk.h"
#include "game/core/Development.h"
#include "game/services/AnalyticService.h"
#include "game/services/DoOnMainThread.h"
#include "game/services/GameInitialManager.h"
#include <cstdio>
#include <ctime>
#include <map>

using engine::CloudSdk;
using Quorvex::Utils::DoOnMainThread;

namespace {
void Info(const std::string& line) { Development::Log(line, 3); }

// Formats seconds since 1970 as UTC and drops the fraction: 86400.7 gives "1970-01-02 00:00:00".
// The text takes 19 characters and its terminator, so it fits the buffer.
std::string TimeText(double secondsSinceEpoch)
{
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}
} // namespace

void CloudServicesManager::Init()
{
    // The callback holds its own share of the lifeline, so the mutex and flag still exist if the
    // answer comes after the manager is destroyed. `this` may be used only once `alive` has been
    // seen true under the lock.
    auto lifeline = lifeline_;
    CloudSdk::Get().CheckAndFixDependenciesAsync([this, lifeline](engine::DependencyStatus status) {
        std::lock_guard<std::mutex> lock(lifeline->mutex);
        if (lifeline->alive) OnDependencyAnswer(status);
    });
}

void CloudServicesManager::OnDependencyAnswer(engine::DependencyStatus status)
{
    // Stored for a bad answer too, so dependencyStatus() can tell why the services did not start.
    // A bad answer raises no notification.
    dependencyStatus_ = status;
    if (status == engine::DependencyStatus::Available) {
        InitializeCloudServices();
        return;
    }
    engine::Debug::LogError(std::string("Could not resolve all CloudServices dependencies: ") +
                            engine::DependencyStatusName(status));
}

// Runs on the thread the dependency answer came on.
void CloudServicesManager::InitializeCloudServices()
{
    engine::Debug::Log("Quorvex InitializeCloudServices");
    CloudSdk& sdk = CloudSdk::Get();
    if (enableCloudAnalytic) {
        sdk.SetAnalyticsCollectionEnabled(true);
        // From here on AnalyticService lets cloud events through; with the switch off they stay
        // dropped.
        isCloudAnalyticInitSuccess_ = true;
    }
    if (enableCloudMessage) {
        sdk.SubscribeAsync(topic);
        Info("CloudServices Messaging Initialized");
    }
    if (enableCloudRemoteConfig) {
        sdk.SetDeveloperMode(true);
        FetchRemoteDataData(false);
        Info("RemoteConfig configured and ready!");
    }
    // Queued after the fetch was requested, so a listener must not take this as a sign that
    // configuration values have arrived. The lambda captures nothing and can run after the manager
    // is gone.
    DoOnMainThread::QueueOnMainThread([] {
        if (onCheckCloudDependencyFinish.HasHandlers()) onCheckCloudDependencyFinish.Invoke(true);
    });
}

void CloudServicesManager::FetchRemoteDataData(bool)
{
    Info("RemoteConfig Fetching data...");
    CloudSdk::Get().FetchAsync(remoteConfigFetchTimeExpire, &CloudServicesManager::OnFetchEnded);
}

// On the fetch's thread: only the outcome is decided here.
void CloudServicesManager::OnFetchEnded(engine::TaskOutcome outcome)
{
    if (outcome == engine::TaskOutcome::Canceled) engine::Debug::Log("RemoteConfig Fetch canceled.");
    if (outcome == engine::TaskOutcome::Faulted) engine::Debug::Log("RemoteConfig Fetch encountered an error.");
    const bool succeeded = outcome == engine::TaskOutcome::Completed;
    // Only the flag crosses threads; canceled and faulted fetches both arrive as false.
    DoOnMainThread::QueueOnMainThread([succeeded] { FetchCompleteOnMainThread(succeeded); });
}

void CloudServicesManager::FetchCompleteOnMainThread(bool succeeded)
{
    if (!succeeded) {
        if (GameInitialManager::IsCanShowLog()) Info("CloudServices RemoteConfig Fetch Error");
        // Listeners hear about a failed fetch too, so one that waits for the configuration is not
        // left waiting.
        onRemoteConfigFetchComplete.Invoke(false);
        return;
    }
    Info("CloudServices RemoteConfig Fetch completed successfully!, Developer to do with CloudServices Remote Config "
         "Here");
    CloudSdk& sdk = CloudSdk::Get();
    // A completed task does not by itself mean new data: the SDK's own status may still be pending
    // or failed, for example when throttled.
    const engine::RemoteFetchInfo info = sdk.Info();
    if (info.lastFetchStatus == engine::LastFetchStatus::Pending) {
        Info("RemoteConfig Latest Fetch call still pending.");
    } else if (info.lastFetchStatus == engine::LastFetchStatus::Failure) {
        Info(info.lastFetchFailureReason == engine::FetchFailureReason::Throttled
                 ? "RemoteConfig Fetch throttled until " + TimeText(info.throttledEndTime)
                 : "RemoteConfig Fetch failed for unknown reason");
    } else {
        // Activation comes before the notification below, so listeners that read values there see
        // the fetched ones.
        sdk.ActivateFetched();
        Info("RemoteConfig Remote data loaded and ready (last fetch time " + TimeText(info.fetchTime) + ").");
    }
    // True means that the fetch task completed; it is also sent on the pending and failure
    // branches, where nothing was activated.
    onRemoteConfigFetchComplete.Invoke(true);
}

void CloudServicesManager::LogEvent(const std::string& eventName)
{
    LogEvent(eventName, std::vector<engine::CloudParameter>{});
}

void CloudServicesManager::LogEvent(const std::string& eventName, const std::vector<engine::CloudParameter>& params)
{
    // An exception from the SDK is logged and stops here, so a failed event does not break the
    // game code that raised it.
    try {
        CloudSdk::Get().LogEvent(eventName, params);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("CloudServices LogEvent Exception:") + e.what());
    }
}

std::vector<engine::CloudParameter> CloudServicesManager::ToCloudParameters(const engine::ParamMap& params)
{
    std::vector<engine::CloudParameter> out;
    out.reserve(params.size());
    for (const auto& [key, value] : params) {
        // Keys are cleaned like event names. Two keys that differ only in a space or dash, such as
        // "a b" and "a-b", both become "a_b" and both are sent.
        const std::string name = AnalyticService::ValidateCloudName(key);
        // Whole numbers and doubles keep their type and floats are widened to double; any other
        // kind is sent as text.
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            out.push_back({name, *whole});
        else if (const auto* d = std::get_if<double>(&value))
            out.push_back({name, *d});
        else if (const auto* f = std::get_if<float>(&value))
            out.push_back({name, static_cast<double>(*f)});
        else
            out.push_back({name, engine::AnalyticsText(value)});
    }
    return out;
}

void CloudServicesManager::LogEvent(const std::string& eventName, const engine::ParamMap* params)
{
    const std::string name = AnalyticService::ValidateCloudName(eventName);
    // Null and an empty map are treated alike: the event goes out with no parameters.
    if (!params || params->empty()) {
        LogEvent(name);
        return;
    }
    LogEvent(name, ToCloudParameters(*params));
}

void CloudServicesManager::SetUserProperty(const std::string& name, const std::string& value)
{
    CloudSdk::Get().SetUserProperty(name, value);
}

void CloudServicesManager::SetDefaultsRemoteConfig(const std::map<std::string, engine::AnalyticsValue>& defaults)
{
    CloudSdk::Get().SetDefaults(defaults);
}

engine::ConfigValue CloudServicesManager::GetValueRemoteConfig(const std::string& key) const
{
    return CloudSdk::Get().GetValue(key);
}

int CloudServicesManager::GetIntValueRemoteConfig(const std::string& key) const
{
    // The value is read as a long and narrowed, so a setting read this way must fit in an int.
    return static_cast<int>(CloudSdk::Get().GetValue(key).LongValue());
}

float CloudServicesManager::GetFloatValueRemoteConfig(const std::string& key) const
{
    // Narrowed from double: 16777217 comes back as 16777216.
    return static_cast<float>(CloudSdk::Get().GetValue(key).DoubleValue());
}

std::string CloudServicesManager::GetStringValueRemoteConfig(const std::string& key) const
{
    return CloudSdk::Get().GetValue(key).StringValue();
}

bool CloudServicesManager::GetBoolValueRemoteConfig(const std::string& key) const
{
    return CloudSdk::Get().GetValue(key).BooleanValue();
}

void CloudServicesManager::DisplayAllKeys() const
{
    Info("RemoteConfig Current Keys:");
    for (const auto& key : CloudSdk::Get().Keys()) Info("CloudServices Remotes Key:" + key);
}

void CloudServicesManager::OnMessageReceived(const engine::CloudMessage& message)
{
    if (message.hasNotification) {
        engine::Debug::Log("title: " + message.title);
        engine::Debug::Log("body: " + message.body);
    }
    if (!message.from.empty()) engine::Debug::Log("from: " + message.from);
    if (!message.link.empty()) engine::Debug::Log("link: " + message.link);
    // Stops here so that the "data:" heading is not printed with nothing under it.
    if (message.data.empty()) return;
    engine::Debug::Log("data:");
    for (const auto& [key, value] : message.data) engine::Debug::Log("  " + key + ": " + value);
}

void CloudServicesManager::OnTokenReceived(const std::string&)
{
    // The token itself is left out of the log.
    engine::Debug::Log("CloudServices received a registration token");
}

void CloudServicesManager::OnEnable()
{
    CloudSdk& sdk = CloudSdk::Get();
    sdk.SetTokenRegistrationOnInitEnabled(true);
    // Registered with `this` as owner, which is what Unsubscribe removes by.
    sdk.MessageReceived.Add(this, &CloudServicesManager::OnMessageReceived);
    sdk.TokenReceived.Add(this, &CloudServicesManager::OnTokenReceived);
}

void CloudServicesManager::Unsubscribe()
{
    CloudSdk& sdk = CloudSdk::Get();
    sdk.MessageReceived.RemoveOwner(this);
    sdk.TokenReceived.RemoveOwner(this);
}

void CloudServicesManager::OnDisable() { Unsubscribe(); }

void CloudServicesManager::OnDestroy()
{
    if (enableCloudMessage) Unsubscribe();
    // Waits for a dependency answer that is being handled; one that comes later finds `alive`
    // false and does nothing.
    std::lock_guard<std::mutex> lock(lifeline_->mutex);
    lifeline_->alive = false;
}
