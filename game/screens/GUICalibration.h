#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/music/OffsetCalibration.h"
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

// The tap-along, opened from the options window. The click track plays on the music source and
// every touch, click or key (the back key aside) is a tap, read on the track's heard clock; the
// taps counted show as it goes. At the end the offset found is saved and shown, or the player is
// told there were too few taps and the offset stays. Leaving before the end (the close button or
// the back key) saves nothing.
class GUICalibration : public engine::MonoBehaviour {
public:
    static inline GUICalibration* inst = nullptr;
    // Half a beat after the last click, when a late tap on it has had its chance.
    static constexpr float kTrackEnd =
        OffsetCalibration::firstClick + OffsetCalibration::beatSeconds * (OffsetCalibration::clicks - 0.5f);

    engine::RectTransform* viewBlock = nullptr;
    engine::CanvasGroup* FadeWindow = nullptr;
    engine::Transform* MainBox = nullptr;
    // The options window: faded and locked while the tap-along shows.
    engine::CanvasGroup* behind = nullptr;
    engine::Text* textTaps = nullptr;
    engine::Text* textResult = nullptr;
    engine::Image* meterTrack = nullptr;
    engine::Button* btnClose = nullptr;
    bool isShow = false;

    void Open();
    void Close();
    bool running() const { return running_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool Tapped();
    static std::string Filled(const std::string& key, const std::string& value);
    static float OffsetInForceMs();
    void ShowProgress(float trackSeconds);
    void Finish();
    void StopClicks();

    OffsetCalibration calibration_;
    engine::AudioClipPtr track_;
    bool running_ = false;
};
