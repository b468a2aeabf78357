/*
 * Registers one component as the attribution service and, on Init, starts the SDK and reports the
 * launch. Init needs GameInitialManager and AnalyticService in place, since it reads settings from
 * one and sets a flag on the other.
 */
#include "game/services/AttributionService.h"
#include "engine/log/Debug.h"
#include "engine/sdk/AttributionSdk.h"
#include "game/services/AnalyticService.h"
#include "game/services/GameInitialManager.h"

namespace {
constexpr const char* kDefaultAppId = "com.zestrolla.game";
} // namespace

AttributionService* AttributionService::Instance()
{
    if (!instance_) engine::Debug::LogError("AttributionService: no attribution service in the scene");
    return instance_;
}

void AttributionService::Awake()
{
    if (instance_ && instance_ != this) {
        // A second copy removes itself; OnDestroy checks the pointer, so its end does not
        // unregister the first.
        engine::Object::Destroy(this);
        return;
    }
    instance_ = this;
}

void AttributionService::OnDestroy()
{
    if (instance_ == this) instance_ = nullptr;
}

void AttributionService::Init()
{
    engine::Debug::Log("AttributionService: starting the attribution SDK");
    const auto* settings = GameInitialManager::Instance()->InitSettingData();
    // Without settings the key is empty and the default id is used.
    const std::string devKey = settings ? settings->attribution_dev_key : std::string();
    const std::string appId =
        settings && !settings->android_bundle_id.empty() ? settings->android_bundle_id : kDefaultAppId;
    auto& sdk = engine::AttributionSdk::Get();
    sdk.InitSdk(devKey, appId);
    sdk.StartSdk(devKey);
    sdk.LoadConversionData("StartUp");
    sdk.TrackAppLaunch();
    // Set only after the SDK has started, because this flag lets AnalyticService send attribution
    // events.
    AnalyticService::Instance()->SetIsInitAttributionSuccess(true);
    sdk.TrackRichEvent("af_open_session", {{"af_count", "1"}});
}
