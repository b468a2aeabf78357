#pragma once
#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Transform;
} // namespace engine

// The options window: music, sound effects and haptics switches, each stored at once
// and obeyed at once, and the privacy-policy page.
class GUIOptions : public engine::MonoBehaviour {
public:
    static inline GUIOptions* inst = nullptr;

    static constexpr const char* keyMusic = "isEnableMusic";
    static constexpr const char* keySound = "isEnableSound";
    static constexpr const char* keyHaptic = "isEnableHaptic";

    static inline bool isEnableSound = true;
    static inline bool isEnableHaptic = true;
    static bool isEnableMusic() { return music_; }
    // Stores the value, then tells the listeners.
    static void SetEnableMusic(bool on);
    static inline engine::Event<bool> actionEnableMusic;
    // A setting is on exactly when its stored number is 0 (missing reads as 0).
    static bool ReadSetting(const char* key);
    static void StoreSetting(const char* key, bool on);
    // Reads the three stored switches into the values above.
    static void LoadSettings();

    engine::RectTransform* viewBlockOptions = nullptr;
    engine::Button* btnMusic = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnVibration = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnPrivacyPolicy = nullptr;
    engine::Button* btnResetTutor = nullptr;
    // Opens the tap-along that finds the sound's offset.
    engine::Button* btnCalibration = nullptr;
    engine::CanvasGroup* MainMenu = nullptr;
    engine::CanvasGroup* FadeWindow = nullptr;
    engine::Transform* MainBox = nullptr;
    std::string privacyPolicyUrl;
    bool isShow = false;

    void SetActiveViewBlockOptions(bool show);
    void SwitchMusic();
    void SwitchSound();
    void SwitchHaptic();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSwitch(engine::Button* button, bool on);
    void ShowSwitches();

    static inline bool music_ = true;
};
