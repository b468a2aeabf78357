#pragma once
#include "engine/sdk/ParamMap.h"
#include "game/core/SingletonMono.h"
#include "game/services/ANALYTIC_MODULE.h"
#include "game/services/CustomEvent.h"
#include <deque>
#include <map>
#include <optional>
#include <string>

// Which services an event is sent to.
struct AnalyticRoute {
    bool engine = false;
    bool cloud = false;
    bool attribution = false;
    bool operator==(const AnalyticRoute&) const = default;
};

// The analytics dispatcher: writes each event to the log in a fixed debug form and passes
// it to the services its routing names (engine, cloud, attribution, in that order).
class AnalyticService : public Quorvex::Utils::SingletonMono<AnalyticService> {
public:
    struct AnalycticEventData {
        std::string eventName;
        std::optional<engine::ParamMap> eventData;
        ANALYTIC_MODULE type;
        AnalycticEventData(std::string _eventName, const engine::ParamMap* _eventData, ANALYTIC_MODULE _type);
    };

    std::deque<AnalycticEventData> cloudEventQueue;
    std::deque<AnalycticEventData> socialEventQueue;
    std::deque<AnalycticEventData> attributionEventQueue;

    // eventData may be null (an event without parameters).
    void LogEvent(const std::string& customEventName, const engine::ParamMap* eventData, ANALYTIC_MODULE type);
    void EngineLogEvent(const std::string& name, const engine::ParamMap* eventData);
    void CloudLogEvent(const std::string& name, const engine::ParamMap* eventData);
    void AttributionLogEvent(const std::string& name, const engine::ParamMap* eventData);
    void SocialLogEvent(const std::string&, const engine::ParamMap*) { }
    static std::string ValidateCloudName(std::string name);
    static AnalyticRoute RouteOf(ANALYTIC_MODULE type);

    bool IsInitAttributionSuccess() const { return isInitAttributionSuccess_; }
    void SetIsInitAttributionSuccess(bool value) { isInitAttributionSuccess_ = value; }

    void StoreFailedEvent(const AnalycticEventData& data);
    void ReSendEventFailedCloudEventQueue();
    void ReSendEventFailedAttributionEventQueue() { attributionEventQueue.clear(); }
    void SetShowDebugLog() { }
    void OnAnalyticLogEvent(const Quorvex::Utils::CustomEvent& e);

private:
    static void WriteDebugLines(const std::string& name, const engine::ParamMap* eventData);

    bool isInitAttributionSuccess_ = false;
    std::map<std::string, std::string> paraConvert_;
};
