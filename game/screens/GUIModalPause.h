#pragma once
#include "engine/scene/MonoBehaviour.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace engine

// The pause window: the pause button stops the game and the music; "No" or the cross goes
// back to the run (at the next touch), "Yes" leaves it for the result after an interstitial.
class GUIModalPause : public engine::MonoBehaviour {
public:
    static inline GUIModalPause* inst = nullptr;

    engine::RectTransform* viewBlockPause = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Button* btnClose = nullptr;
    engine::CanvasGroup* FadeWindow = nullptr;
    engine::Transform* MainBox = nullptr;
    bool isShow = false;

    static bool Shown() { return inst && inst->isShow; }

    void SetActiveViewBlockPause(bool show, bool isEnd);
    void OpenFromPauseButton() { SetActiveViewBlockPause(true, false); }
    void LeaveRun();
    void EndAds();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AfterClose(bool isEnd);

    bool adPending_ = false;
};
