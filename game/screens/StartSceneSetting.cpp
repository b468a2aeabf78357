/*
 * Applies the launch settings in a single pass through Awake, then writes the first-launch keys if
 * they are not there yet.
 */
#include "game/screens/StartSceneSetting.h"

#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/FrameRate.h"
#include "engine/tween/Tweens.h"
#include "game/core/UpdateManager.h"
#include "game/progress/SaveManager.h"
#include "game/services/PushNotification.h"

using engine::PlayerPrefs;

void StartSceneSetting::Awake()
{
    SaveManager::SetStartSetting();
    engine::Tweens::Init(kTweens, kSequences);
    // With VSync on, the display's refresh would pace the frames instead of the target.
    engine::FrameRate::SetVSync(false);
    engine::FrameRate::SetTarget(kFramesPerSecond);
    engine::FrameRate::SetVSync(false);
    PushNotification::Instance()->Add();
    engine::SceneManager::SetBackgroundLoadingPriority(engine::ThreadPriority::BelowNormal);
    UpdateManager::CheckOnScreen();
    MarkFirstLaunch();
}

// Kept as the first launch leaves them; nothing reads these keys.
void StartSceneSetting::MarkFirstLaunch()
{
    // SaveOk reads as 0 until the first launch has set it, so later launches stop here and keep
    // the stored values.
    if (PlayerPrefs::GetInt("SaveOk", 0) != 0) return;
    PlayerPrefs::SetInt("SoundOn", 1);
    PlayerPrefs::SetInt("HapticOn", 1);
    PlayerPrefs::SetInt("SaveOk", 1);
}
