/*
 * Answers the cloud calls on the device, as scripted by its settings. Dependency checks and
 * fetches run as background tasks that wait out a configured delay and then call done on their own
 * thread; the other calls do their work on the caller's thread. The mutex guards the collection
 * flag and the topic list, while the settings stay unchanged after construction and are read
 * without it.
 */
#include "engine/sdk/LocalCloudSdk.h"
#include "engine/log/Debug.h"
#include "engine/sdk/AnalyticsSink.h"
#include "engine/storage/Application.h"
#include "engine/storage/Resources.h"
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {
void Pause(int ms)
{
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A name that is not recognised counts as completed, so a misspelt outcome behaves like the
// default.
TaskOutcome OutcomeNamed(const std::string& name)
{
    if (name == "canceled") return TaskOutcome::Canceled;
    if (name == "faulted") return TaskOutcome::Faulted;
    return TaskOutcome::Completed;
}
} // namespace

LocalCloudSdk::Settings LocalCloudSdk::LoadSettings()
{
    // The file is read first so that a non-empty environment value wins over it; an empty variable
    // counts as unset.
    Settings settings = ReadSettingsFile();
    // A session can point the remote configuration elsewhere (a file or a local server).
    if (const char* source = std::getenv("ZS_REMOTE_CONFIG_SOURCE"); source && *source)
        settings.remoteConfig.source = source;
    return settings;
}

LocalCloudSdk::Settings LocalCloudSdk::ReadSettingsFile()
{
    Settings settings;
    const auto text = Resources::LoadText("sdk/cloud.json");
    if (!text) return settings;
    // The last argument turns parse exceptions off: malformed text yields a discarded value, which
    // fails the object test below just as an array would.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Debug::LogError("Cloud: sdk/cloud.json is not a JSON object; the defaults are used");
        return settings;
    }
    settings.dependencyAnswer = DependencyStatusFromName(json.value("dependency_answer", "Available"));
    // Passing the current value as the fallback keeps the struct's own default when the key is
    // missing, so defaults are stated in one place.
    settings.dependencyDelayMs = json.value("dependency_delay_ms", settings.dependencyDelayMs);
    settings.refuseEvents = json.value("refuse_events", false);
    auto& remote = settings.remoteConfig;
    remote.source = json.value("remote_config_source", remote.source);
    remote.fetchDelayMs = json.value("fetch_delay_ms", remote.fetchDelayMs);
    remote.scriptedOutcome = OutcomeNamed(json.value("fetch_outcome", "completed"));
    return settings;
}

// The store is built from the member, not the parameter, which has been moved from by then. This
// relies on settings_ being declared before remoteConfig_.
LocalCloudSdk::LocalCloudSdk(Settings settings) : settings_(std::move(settings)), remoteConfig_(settings_.remoteConfig)
{
    // The handlers capture this and pass the inbox's messages and tokens on to the public events,
    // so subscribers need not know the inbox.
    inbox_.onMessage = [this](const CloudMessage& message) { MessageReceived.Invoke(message); };
    inbox_.onToken = [this](const std::string& token) { TokenReceived.Invoke(token); };
}

// Running tasks use this object's settings and store, so they are joined before any member is
// destroyed. A long scripted delay therefore holds up destruction.
LocalCloudSdk::~LocalCloudSdk() { tasks_.WaitIdle(); }

void LocalCloudSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done)
{
    tasks_.Run([this, done = std::move(done)] {
        Pause(settings_.dependencyDelayMs);
        done(settings_.dependencyAnswer);
    });
}

void LocalCloudSdk::SetAnalyticsCollectionEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(mutex_);
    analyticsEnabled_ = enabled;
}

bool LocalCloudSdk::analyticsEnabled() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return analyticsEnabled_;
}

void LocalCloudSdk::LogEvent(const std::string& name, const std::vector<CloudParameter>& params)
{
    // Refusal is tested before the collection flag, so a scripted refusal throws even while
    // collection is off.
    if (settings_.refuseEvents) throw std::runtime_error("the cloud service refused the event " + name);
    if (!analyticsEnabled()) return; // collection off: the service keeps nothing
    auto json = nlohmann::ordered_json::object();
    // Each value keeps its JSON type, number or text. If two parameters share a name, the later
    // value replaces the earlier one.
    for (const auto& p : params) std::visit([&](const auto& v) { json[p.name] = v; }, p.value);
    AnalyticsSink::Instance().Write("cloud", "event", name, json);
}

void LocalCloudSdk::SetUserProperty(const std::string& name, const std::string& value)
{
    if (!analyticsEnabled()) return;
    AnalyticsSink::Instance().Write("cloud", "user_property", name, {{"value", value}});
}

void LocalCloudSdk::SetDefaults(const std::map<std::string, AnalyticsValue>& defaults)
{
    remoteConfig_.SetDefaults(defaults);
}

void LocalCloudSdk::SetDeveloperMode(bool on)
{
    Debug::Log(std::string("Cloud: remote configuration developer mode ") + (on ? "on" : "off"));
}

void LocalCloudSdk::FetchAsync(double cacheExpirationHours, std::function<void(TaskOutcome)> done)
{
    // Read on the calling thread and copied into the task, so the background thread does not have
    // to ask Application for it.
    const std::string dataFolder = Application::persistentDataPath();
    tasks_.Run([this, cacheExpirationHours, dataFolder, done = std::move(done)] {
        Pause(remoteConfig_.fetchDelayMs());
        done(remoteConfig_.Fetch(cacheExpirationHours, dataFolder));
    });
}

bool LocalCloudSdk::ActivateFetched() { return remoteConfig_.Activate(); }

ConfigValue LocalCloudSdk::GetValue(const std::string& key) const { return remoteConfig_.Get(key); }

std::vector<std::string> LocalCloudSdk::Keys() const { return remoteConfig_.Keys(); }

RemoteFetchInfo LocalCloudSdk::Info() const { return remoteConfig_.Info(); }

void LocalCloudSdk::SetTokenRegistrationOnInitEnabled(bool enabled)
{
    // Only true has an effect; false leaves the inbox as it is.
    if (enabled) inbox_.Enable();
}

void LocalCloudSdk::SubscribeAsync(const std::string& topic)
{
    std::lock_guard<std::mutex> lock(mutex_);
    topics_.push_back(topic);
}

std::vector<std::string> LocalCloudSdk::topics() const
{
    // The copy is made under the lock, so the caller can walk it while further topics are being
    // added.
    std::lock_guard<std::mutex> lock(mutex_);
    return topics_;
}

} // namespace engine
