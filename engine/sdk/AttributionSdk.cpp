/*
 * Keeps one attribution service for the process, created on first use, and implements the local
 * version, which turns calls into entries of the analytics sink. InitSdk comes first, since the
 * start and launch entries carry the app id it stores. StartSdk must precede rich events, while
 * launches are written without that check.
 */
#include "engine/sdk/AttributionSdk.h"
#include "engine/log/Debug.h"
#include "engine/log/Secrets.h"
#include "engine/sdk/AnalyticsSink.h"
#include <stdexcept>

namespace engine {

namespace {
std::unique_ptr<AttributionSdk>& Slot()
{
    static std::unique_ptr<AttributionSdk> sdk;
    return sdk;
}
} // namespace

AttributionSdk& AttributionSdk::Get()
{
    if (!Slot()) Slot() = std::make_unique<LocalAttributionSdk>();
    return *Slot();
}

// Destroys the service held before, so references from an earlier Get become invalid. After a null
// the next Get creates a local one.
void AttributionSdk::Install(std::unique_ptr<AttributionSdk> sdk) { Slot() = std::move(sdk); }

void LocalAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId)
{
    Secrets::Register(devKey);
    devKey_ = devKey;
    appId_ = appId;
}

void LocalAttributionSdk::StartSdk(const std::string& devKey)
{
    if (devKey.empty()) Debug::LogWarning("Attribution: started without a developer key; installs stay on the device");
    started_ = true;
    AnalyticsSink::Instance().Write("attribution", "start", appId_, {{"dev_key_set", !devKey_.empty()}});
}

void LocalAttributionSdk::LoadConversionData(const std::string& receiver)
{
    Debug::Log("Attribution: conversion data for " + receiver + ": organic install");
}

void LocalAttributionSdk::TrackAppLaunch()
{
    AnalyticsSink::Instance().Write("attribution", "launch", appId_, nlohmann::ordered_json::object());
}

void LocalAttributionSdk::TrackRichEvent(const std::string& name, const std::map<std::string, std::string>& values)
{
    if (!started_) throw std::runtime_error("attribution service not started");
    // The map becomes a JSON object of text values in sorted key order; an empty map gives {}.
    nlohmann::ordered_json params(values);
    AnalyticsSink::Instance().Write("attribution", "event", name, params);
}

} // namespace engine
