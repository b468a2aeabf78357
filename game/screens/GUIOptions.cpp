/*
 * Keeps the three switches as static values backed by PlayerPrefs and draws them on the window's
 * buttons. Each switch method flips its value, stores it and redraws its own button; music goes
 * through SetEnableMusic, which tells the listeners as well. The values stand at on until
 * LoadSettings, called from Start, reads the stored ones.
 */
#include "game/screens/GUIOptions.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/SafetyAction.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUICalibration.h"
#include "game/screens/Helper.h"
#include "game/screens/InAppBrowser.h"
#include "game/screens/ModalAnimation.h"
#include "game/screens/WindowParts.h"

bool GUIOptions::ReadSetting(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) == 0; }

// Must stay the mirror of ReadSetting: changing one alone would turn round the settings players
// have already stored.
void GUIOptions::StoreSetting(const char* key, bool on) { engine::PlayerPrefs::SetInt(key, on ? 0 : 1); }

void GUIOptions::SetEnableMusic(bool on)
{
    // Set before the event is raised, because a listener such as the main menu asks
    // isEnableMusic() again and would find the old value.
    music_ = on;
    StoreSetting(keyMusic, on);
    SafetyAction::SafeInvoke(actionEnableMusic, on);
}

void GUIOptions::LoadSettings()
{
    isEnableHaptic = ReadSetting(keyHaptic);
    isEnableSound = ReadSetting(keySound);
    // Goes through the setter so that the listeners hear the loaded value too; the same value is
    // written back on the way.
    SetEnableMusic(ReadSetting(keyMusic));
}

void GUIOptions::Awake()
{
    inst = this;
    ModalAnimation::HideAtOnce(FadeWindow);
}

void GUIOptions::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIOptions::Start()
{
    if (btnResetTutor) btnResetTutor->gameObject()->SetActive(false);
    WindowParts::Bind(btnClose, [this] { SetActiveViewBlockOptions(false); });
    WindowParts::Bind(btnVibration, [this] { SwitchHaptic(); });
    WindowParts::Bind(btnMusic, [this] { SwitchMusic(); });
    WindowParts::Bind(btnSound, [this] { SwitchSound(); });
    WindowParts::Bind(btnPrivacyPolicy, [this] { InAppBrowser::OpenBrowser(privacyPolicyUrl); });
    WindowParts::Bind(btnCalibration, [] {
        if (GUICalibration::inst) GUICalibration::inst->Open();
    });
    LoadSettings();
    // Comes after LoadSettings, since the sprites are chosen from the values it reads.
    ShowSwitches();
}

void GUIOptions::ShowSwitch(engine::Button* button, bool on)
{
    if (!button || !Helper::inst) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
        image->SetSprite(on ? Helper::inst->toggleOn : Helper::inst->toggleOff);
}

void GUIOptions::ShowSwitches()
{
    ShowSwitch(btnMusic, music_);
    ShowSwitch(btnSound, isEnableSound);
    ShowSwitch(btnVibration, isEnableHaptic);
}

void GUIOptions::SwitchMusic()
{
    SetEnableMusic(!music_);
    ShowSwitch(btnMusic, music_);
}

void GUIOptions::SwitchSound()
{
    isEnableSound = !isEnableSound;
    StoreSetting(keySound, isEnableSound);
    ShowSwitch(btnSound, isEnableSound);
}

void GUIOptions::SwitchHaptic()
{
    isEnableHaptic = !isEnableHaptic;
    StoreSetting(keyHaptic, isEnableHaptic);
    ShowSwitch(btnVibration, isEnableHaptic);
}

void GUIOptions::SetActiveViewBlockOptions(bool show)
{
    // Dropping a repeated close also keeps it from putting the back button into mainMenu while
    // another window is up.
    if (show == isShow) return;
    isShow = show;
    ModalAnimation::Parts parts{viewBlockOptions, FadeWindow, MainBox, MainMenu};
    if (show) {
        AndroidBackButton::SetState(StateInApplication::setting);
        ModalAnimation::Show(parts);
    } else {
        AndroidBackButton::SetState(StateInApplication::mainMenu);
        ModalAnimation::Hide(parts);
    }
}
