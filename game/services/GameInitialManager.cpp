/*
 * Drives start-up from parsed settings and listens to two cloud events. Start reads the settings,
 * starts the cloud check and leaves the remaining services to a delayed coroutine, which goes on
 * only when errorConfig is false. The cloud check's result sets the remote configuration defaults,
 * and a finished fetch logs the values read back. One setting, enable_log_analytics, governs both
 * log paths: ShowLog asks for it on each call, while Development::Log follows a switch copied from
 * it in InitialService.
 */
#include "game/services/GameInitialManager.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdHelper.h"
#include "game/ads/AdsMediationNetwork.h"
#include "game/core/Development.h"
#include "game/services/AttributionService.h"
#include "game/services/CloudServicesManager.h"
#include "game/services/DoOnMainThread.h"
#include "game/services/UserPropertiesTracker.h"

using Quorvex::Utils::InitialSettingData;

const InitialSettingData* GameInitialManager::InitSettingData() const
{
    // The pointer leads into the member, so it holds only while this manager and its parsed
    // settings stay in place.
    return initSettingData ? &*initSettingData : nullptr;
}

bool GameInitialManager::IsCanShowLog()
{
    // The answer defaults to true so that problems met before or during the reading of the
    // settings can still be logged, such as the errorConfig message in RoutineInitService.
    if (!IsInstanceValid()) return true;
    const auto* settings = Instance()->InitSettingData();
    return !settings || settings->enable_log_analytics;
}

void GameInitialManager::ShowLog(const std::string& log)
{
    if (IsCanShowLog()) engine::Debug::LogWarning("GameInitialManager->" + log);
}

void GameInitialManager::ShowGM(bool isShow)
{
    if (gmCommand) gmCommand->SetActive(isShow);
}

// Registered at once, so that the log switch is known before anyone asks for the instance.
void GameInitialManager::Awake()
{
    if (!singleton) singleton = this;
}

void GameInitialManager::OnEnable()
{
    CloudServicesManager::onRemoteConfigFetchComplete.Add(this, &GameInitialManager::OnRemoteConfigFetchComplete);
    CloudServicesManager::onCheckCloudDependencyFinish.Add(this, &GameInitialManager::CheckCloudDependencyFinish);
}

void GameInitialManager::OnDisable()
{
    // Remove gets the same object and method that OnEnable passed to Add; the events are static,
    // so the two lists must stay in step.
    CloudServicesManager::onRemoteConfigFetchComplete.Remove(this, &GameInitialManager::OnRemoteConfigFetchComplete);
    CloudServicesManager::onCheckCloudDependencyFinish.Remove(this, &GameInitialManager::CheckCloudDependencyFinish);
}

void GameInitialManager::Start()
{
    // Must come before the coroutine, which relies on errorConfig and the parsed settings being
    // decided.
    ReadSettings();
    Quorvex::Utils::DoOnMainThread::Instance()->Initial();
    CloudServicesManager::Instance()->Init();
    StartCoroutine(RoutineInitService());
    // The debug tools stay hidden until InitialService applies enable_gm_tool, and remain so when
    // the settings could not be read.
    if (gmCommand) gmCommand->SetActive(false);
}

void GameInitialManager::ReadSettings()
{
    if (!settingJson) {
        errorConfig = true;
        return;
    }
    try {
        // Text that is not JSON, or a field of the wrong type, arrives as an exception, and JSON
        // that is not an object as an empty optional. Both set errorConfig, which keeps
        // InitialService from running.
        initSettingData = InitialSettingData::FromJson(*settingJson);
        if (!initSettingData) errorConfig = true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Qrv GameInitialManager Exception:") + e.what());
        errorConfig = true;
    }
}

engine::Routine GameInitialManager::RoutineInitService()
{
    co_await engine::WaitForSeconds{kServiceDelay};
    if (errorConfig)
        ShowLog("Qrv Cannot Initial any Service dueto Error setting Json, please drag BuildGame/BuildSetting.json to "
                "GameInitialManager->settingJson");
    else
        InitialService();
}

void GameInitialManager::InitialService()
{
    ShowLog("GameInitialManager:InitialService");
    // Dereferencing initSettingData needs a successful ReadSettings; RoutineInitService ensures
    // this by checking errorConfig first.
    Development::isActiveLog = initSettingData->enable_log_analytics;
    ShowGM(initSettingData->enable_gm_tool);
    Quorvex::Utils::AdsMediationNetwork::switches = {initSettingData->is_banner_active,
                                                     initSettingData->is_intertitial_reward_active};
    if (auto* ads = Quorvex::Utils::AdHelper::Instance())
        ads->Initialize(initSettingData->mediation_android_key, UserPropertiesTracker::Instance());
    if (auto* attribution = AttributionService::Instance()) attribution->Init();
    ShowLog("Finish Initilal all third party services");
}

void GameInitialManager::CheckCloudDependencyFinish(bool result)
{
    // After a failed check no defaults are set.
    if (result) SetDefaultValueForRemoteConfig();
}

void GameInitialManager::SetDefaultValueForRemoteConfig()
{
    Development::Log("GameInitialManager->SetDefaultValueForRemoteConfig", 2);
    // These are the four keys that OnRemoteConfigFetchComplete reads, each with a type that suits
    // its getter there; change both places together.
    CloudServicesManager::Instance()->SetDefaultsRemoteConfig(
        {{"qrv_test_value", std::string("default value")},
         {"default_max_games_between_interstitial_ads", std::int32_t{1}},
         {"delay_in_seconds_between_interstitial_ads", 2.0},
         {"variable_not_setup_in_remote_config", std::string("not setup variable")}});
}

void GameInitialManager::OnRemoteConfigFetchComplete(bool result)
{
    Development::Log(std::string("GameInitialManager->OnRemoteConfigFetchComplete:") + (result ? "True" : "False"), 2);
    // The values are read whatever the result was, since result only goes into the log line above.
    const auto* cloud = CloudServicesManager::Instance();
    const std::string text = cloud->GetValueRemoteConfig("qrv_test_value").StringValue();
    const std::int64_t games = cloud->GetValueRemoteConfig("default_max_games_between_interstitial_ads").LongValue();
    const double delay = cloud->GetValueRemoteConfig("delay_in_seconds_between_interstitial_ads").DoubleValue();
    const std::string missing = cloud->GetValueRemoteConfig("variable_not_setup_in_remote_config").StringValue();
    Development::Log("Get Remote Config ==>" + text + "," + std::to_string(games) + "," + engine::AnalyticsText(delay) +
                         "," + missing,
                     2);
}
