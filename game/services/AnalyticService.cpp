/*
 * Takes an event by name with optional parameters, logs it, and hands it to the services that
 * RouteOf picks for its type. Each service has its own step with its own gate: cloud events need
 * the manager's analytics to be up, attribution events need the flag that AttributionService::Init
 * sets, and engine events go straight through. Separate queues hold events that callers store as
 * failed, and the cloud queue can be sent again.
 */
#include "game/services/AnalyticService.h"
#include "engine/log/Debug.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "game/services/CloudServicesManager.h"

namespace {
const std::string kStars(72, '*');
} // namespace

AnalyticService::AnalycticEventData::AnalycticEventData(std::string _eventName, const engine::ParamMap* _eventData,
                                                        ANALYTIC_MODULE _type)
    : eventName(std::move(_eventName)), type(_type)
{
    // Copied, so a queued event does not depend on the caller's map. With null the optional stays
    // empty, which keeps "no parameters" apart from an empty map.
    if (_eventData) eventData = *_eventData;
}

AnalyticRoute AnalyticService::RouteOf(ANALYTIC_MODULE type)
{
    // The flags stand in the order engine, cloud, attribution, so {true, false, true} skips cloud
    // only.
    switch (type) {
    case ANALYTIC_MODULE::ENGINE:
        return {true, false, false};
    case ANALYTIC_MODULE::CLOUD:
        return {false, true, false};
    case ANALYTIC_MODULE::ATTRIBUTION:
        return {false, false, true};
    case ANALYTIC_MODULE::ENGINE_CLOUD:
    case ANALYTIC_MODULE::ENGINE_SOCIAL_CLOUD:
    case ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION:
        return {true, true, false};
    case ANALYTIC_MODULE::ENGINE_ATTRIBUTION:
    case ANALYTIC_MODULE::ENGINE_ATTRIBUTION_SOCIAL:
        return {true, false, true};
    case ANALYTIC_MODULE::ENGINE_SOCIAL:
        return {};
    default: // ALL, SOCIAL, ENGINE_CLOUD_ATTRIBUTION and anything unknown
        return {true, true, true};
    }
}

void AnalyticService::WriteDebugLines(const std::string& name, const engine::ParamMap* eventData)
{
    engine::Debug::Log("==========EVENT NAME: " + name + "=========");
    // Null ends the output after the name; an empty map still prints both rows of stars.
    if (!eventData) return;
    engine::Debug::Log(kStars);
    for (const auto& [key, value] : *eventData)
        engine::Debug::Log("PARA NAME: " + key + " - PARA VALUE: " + engine::AnalyticsText(value));
    engine::Debug::Log(kStars);
}

void AnalyticService::LogEvent(const std::string& customEventName, const engine::ParamMap* eventData,
                               ANALYTIC_MODULE type)
{
    // Logged before routing, so an event shows here even when a service's gate later drops it.
    WriteDebugLines(customEventName, eventData);
    const AnalyticRoute route = RouteOf(type);
    if (route.engine) EngineLogEvent(customEventName, eventData);
    if (route.cloud) CloudLogEvent(customEventName, eventData);
    if (route.attribution) AttributionLogEvent(customEventName, eventData);
}

void AnalyticService::EngineLogEvent(const std::string& name, const engine::ParamMap* eventData)
{
    engine::EngineAnalytics::CustomEvent(name, eventData);
}

void AnalyticService::CloudLogEvent(const std::string& name, const engine::ParamMap* eventData)
{
    auto* cloud = CloudServicesManager::Instance();
    if (!cloud->IsCloudAnalyticInitSuccess()) return;
    if (eventData)
        cloud->LogEvent(ValidateCloudName(name), eventData);
    else
        cloud->LogEvent(ValidateCloudName(name));
}

void AnalyticService::AttributionLogEvent(const std::string& name, const engine::ParamMap* eventData)
{
    if (!isInitAttributionSuccess_) return;
    // The map is a member reused between events; without clearing, keys of the previous event
    // would be sent with this one.
    paraConvert_.clear();
    if (eventData)
        for (const auto& [key, value] : *eventData) paraConvert_[key] = engine::AnalyticsText(value);
    try {
        // A send failure is logged and dropped, with or without parameters.
        if (eventData)
            engine::AttributionSdk::Get().TrackRichEvent(name, paraConvert_);
        else
            engine::AttributionSdk::Get().TrackRichEvent(name, {{"test", "test"}});
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// Turns spaces and dashes into underscores: "level-1 up" becomes "level_1_up". A second pass
// changes nothing, so the cloud manager can apply it again to the same name.
std::string AnalyticService::ValidateCloudName(std::string name)
{
    for (char& c : name)
        if (c == ' ' || c == '-') c = '_';
    return name;
}

void AnalyticService::StoreFailedEvent(const AnalycticEventData& data)
{
    // Only the three single-service types are kept; an event of a combined type such as ALL enters
    // no queue.
    if (data.type == ANALYTIC_MODULE::CLOUD) cloudEventQueue.push_back(data);
    if (data.type == ANALYTIC_MODULE::ATTRIBUTION) attributionEventQueue.push_back(data);
    if (data.type == ANALYTIC_MODULE::SOCIAL) socialEventQueue.push_back(data);
}

void AnalyticService::ReSendEventFailedCloudEventQueue()
{
    while (!cloudEventQueue.empty()) {
        const auto& first = cloudEventQueue.front();
        // `first` refers into the queue, so the event must be passed on before pop_front destroys
        // it.
        CloudLogEvent(first.eventName, first.eventData ? &*first.eventData : nullptr);
        cloudEventQueue.pop_front();
    }
}

void AnalyticService::OnAnalyticLogEvent(const Quorvex::Utils::CustomEvent& e)
{
    // Events from this source never go to attribution; their map is passed even when empty, so
    // never as null.
    LogEvent(e.eventName, &e.eventParams, ANALYTIC_MODULE::ALL_EXCLUDE_ATTRIBUTION);
}
