#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

// The offer after a fork hit with lives left: how much of the song is done, a countdown
// ring, a video to go on, and "No thanks" (shown after a delay) to end the run there.
class GUIContinueModal : public engine::MonoBehaviour {
public:
    static inline GUIContinueModal* inst = nullptr;
    static constexpr float timeForShowNoThanks = 3.f;
    static constexpr float timeForRessurect = 10.f;

    engine::CanvasGroup* ToAlphaGroup = nullptr;
    engine::Button* btnContinueGame = nullptr;
    engine::RectTransform* panelContinueGame = nullptr;
    engine::Image* tint = nullptr;
    engine::Button* btnNoThanks = nullptr;
    engine::Text* textNoThanks = nullptr;
    engine::Text* textScore = nullptr;
    engine::Text* textCompleted = nullptr;
    engine::Image* imgVideo = nullptr;
    engine::Image* imgTime = nullptr;
    float currentTime = 0.f;
    bool isShow = false;

    // The song's completion, truncated: 99.9 % reads 99.
    static int Completed(float playPosition, float lastNote);

    void PlayerIsDeath();
    void SetActivePanelContinueGame(bool show, bool isHard);
    void ContinueByVideo();
    void RewardForAds(bool watched);
    void ResumeGame();
    void Decline();
    void EndAds();
    void ResumeToResultGame();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine IEnumCountdown();
    engine::Routine IEnumShowNoThanks();
    void StartVideoIcon();
    void StopRoutines();
    void Close();

    engine::RoutineHandle coroPanelContinueGame_;
    engine::RoutineHandle coroNoThanks_;
    engine::Sequence videoIcon_;
    bool adPending_ = false;
};
