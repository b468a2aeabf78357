/*
 * Holds the one cloud service in a slot that Get fills on first use, reading its settings only
 * then; Install invalidates references handed out earlier.
 */
#include "engine/sdk/CloudSdk.h"
#include "engine/sdk/LocalCloudSdk.h"

namespace engine {

namespace {
std::unique_ptr<CloudSdk>& Slot()
{
    static std::unique_ptr<CloudSdk> sdk;
    return sdk;
}
} // namespace

CloudSdk& CloudSdk::Get()
{
    auto& sdk = Slot();
    if (!sdk) sdk = std::make_unique<LocalCloudSdk>(LocalCloudSdk::LoadSettings());
    return *sdk;
}

void CloudSdk::Install(std::unique_ptr<CloudSdk> sdk) { Slot() = std::move(sdk); }

} // namespace engine
