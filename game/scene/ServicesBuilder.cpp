/*
 * Creates one game object for each service component and leaves the work to the components. The
 * cloud switches, the settings text and the debug console are plain fields written after
 * AddComponent returns, so code that reads them must not run before that point. The start-up
 * object is made last, after the services.
 */
#include "game/scene/ServicesBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Resources.h"
#include "game/scene/DebugConsoleBuilder.h"
#include "game/services/AnalyticService.h"
#include "game/services/AttributionService.h"
#include "game/services/CloudServicesManager.h"
#include "game/services/GameInitialManager.h"
#include "game/services/RunAnalytics.h"
#include "game/services/UserPropertiesTracker.h"

using engine::GameObject;

void ServicesBuilder::Build()
{
    auto* cloud = GameObject::Create("CloudServicesManager")->AddComponent<CloudServicesManager>();
    cloud->enableCloudAnalytic = true;
    cloud->enableCloudMessage = true;
    cloud->enableCloudRemoteConfig = true;
    cloud->remoteConfigFetchTimeExpire = 12.f;
    GameObject::Create("AnalyticService")->AddComponent<AnalyticService>();
    GameObject::Create("UserPropertiesTracker")->AddComponent<UserPropertiesTracker>();
    GameObject::Create("AttributionService")->AddComponent<AttributionService>();
    GameObject::Create("RunAnalytics")->AddComponent<RunAnalytics>();
    auto* startUp = GameObject::Create("GameInitialManager")->AddComponent<GameInitialManager>();
    // The settings are loaded here and handed over as text; the asset's name stays with
    // GameInitialManager, its only source in this step.
    startUp->settingJson = engine::Resources::LoadText(GameInitialManager::kSettingsAsset);
    startUp->gmCommand = DebugConsoleBuilder::Build();
}
