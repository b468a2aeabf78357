/*
 * Declares the manager that starts the cloud SDK and the calls that go through it. The switches
 * and topic are read when the dependency answer arrives, so they must be set before Init to take
 * effect reliably. Analytics events are gated by their sender through IsCloudAnalyticInitSuccess;
 * the LogEvent overloads do not check it themselves.
 */
#pragma once
#include "engine/event/Event.h"
#include "engine/sdk/CloudTypes.h"
#include "engine/sdk/ParamMap.h"
#include "game/core/SingletonMono.h"
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The cloud services: a dependency check in the background, then analytics, push messaging
// and remote configuration as the switches allow. Results reach the game on the main thread
// through the two class-wide notifications.
class CloudServicesManager : public Quorvex::Utils::SingletonMono<CloudServicesManager> {
public:
    bool enableCloudMessage = true;
    bool enableCloudRemoteConfig = true;
    bool enableCloudAnalytic = true;
    float remoteConfigFetchTimeExpire = 12.f; // hours
    std::string topic = "TestTopic";

    // Static, so listeners can register before a manager exists; they also outlast it, so a
    // listener has to remove itself. This one is raised only after a good dependency answer, with
    // true.
    static inline engine::Event<bool> onCheckCloudDependencyFinish;
    static inline engine::Event<bool> onRemoteConfigFetchComplete;

    void Init();
    bool IsCloudAnalyticInitSuccess() const { return isCloudAnalyticInitSuccess_; }
    engine::DependencyStatus dependencyStatus() const { return dependencyStatus_; }

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::vector<engine::CloudParameter>& params);
    void LogEvent(const std::string& eventName, const engine::ParamMap* params);
    static std::vector<engine::CloudParameter> ToCloudParameters(const engine::ParamMap& params);
    void SetUserProperty(const std::string& name, const std::string& value);

    void SetDefaultsRemoteConfig(const std::map<std::string, engine::AnalyticsValue>& defaults);
    engine::ConfigValue GetValueRemoteConfig(const std::string& key) const;
    int GetIntValueRemoteConfig(const std::string& key) const;
    float GetFloatValueRemoteConfig(const std::string& key) const;
    std::string GetStringValueRemoteConfig(const std::string& key) const;
    bool GetBoolValueRemoteConfig(const std::string& key) const;
    // The argument has no effect on the fetch.
    void FetchRemoteDataData(bool isTest);
    void DisplayAllKeys() const;
    void InitCloudProperties() { }

    virtual void OnMessageReceived(const engine::CloudMessage& message);
    virtual void OnTokenReceived(const std::string& token);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Lets an answer that arrives after the manager is gone do nothing.
    struct Lifeline {
        // Held for the whole handling of an answer and while `alive` is cleared, so the manager
        // cannot finish OnDestroy halfway through an answer.
        std::mutex mutex;
        bool alive = true;
    };
    void OnDependencyAnswer(engine::DependencyStatus status);
    void InitializeCloudServices();
    static void OnFetchEnded(engine::TaskOutcome outcome);
    static void FetchCompleteOnMainThread(bool succeeded);
    void Unsubscribe();

    // Atomic, like the status below, because both are written on the thread of the dependency
    // answer and read from others.
    std::atomic<bool> isCloudAnalyticInitSuccess_ = false;
    // Reads as unavailable until the answer comes, so this value alone does not prove that the
    // check has failed.
    std::atomic<engine::DependencyStatus> dependencyStatus_ = engine::DependencyStatus::UnavailableOther;
    // Shared with the pending callback, which can outlive this object.
    std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
};
