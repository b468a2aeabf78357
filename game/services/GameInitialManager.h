#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "game/core/SingletonMono.h"
#include "game/services/InitialSettingData.h"
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// Starts the game's outside services once, when the first scene starts: reads the settings,
// starts the cloud check, and a tenth of a second later switches the development log, shows
// or hides the debug tools and starts the ad manager and the attribution service.
class GameInitialManager : public Quorvex::Utils::SingletonMono<GameInitialManager> {
public:
    static constexpr const char* kSettingsAsset = "BuildGame/BuildSetting.json";
    static constexpr float kServiceDelay = 0.1f;

    std::optional<std::string> settingJson; // the settings text; none when not assigned
    engine::Ref<engine::GameObject> gmCommand;
    std::optional<Quorvex::Utils::InitialSettingData> initSettingData;
    bool errorConfig = false;

    // The parsed settings, or null.
    const Quorvex::Utils::InitialSettingData* InitSettingData() const;
    // True without settings (or without a start-up manager), else the settings' log switch.
    static bool IsCanShowLog();
    static void ShowLog(const std::string& log);
    void ShowGM(bool isShow);
    void CheckCloudDependencyFinish(bool result);
    void OnRemoteConfigFetchComplete(bool result);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ReadSettings();
    engine::Routine RoutineInitService();
    void InitialService();
    void SetDefaultValueForRemoteConfig();
};
