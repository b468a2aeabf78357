#pragma once
#include "engine/event/Event.h"
#include "engine/scene/Vector2.h"
#include "game/core/MonoSingleton.h"
#include "game/play/ControlAction.h"

// Reads the raw touches once per frame and publishes finger down/up, move and swipes.
// Only touch 0 counts.
class ControlManager : public MonoSingleton<ControlManager> {
public:
    static inline engine::Event<ControlAction> IsSwipe;
    static inline engine::Event<engine::Vector2, bool> IsTouch;
    static inline engine::Event<engine::Vector2> IsMove;

    float SensetiveSwipe = 120.f;
    float SensetiveSwipeDelta = 450.f;
    // Set in the scene; with it off nothing is ever published.
    bool Enable = true;

    // The pointer's current position starts a new gesture.
    void ResetControl();

    void Start() override;
    void OnDestroy() override;
    void UpdateFromManager();

    ControlAction lastSwipe() const { return lastSwipe_; }

private:
    void SwipeStep();
    void CheckSwipe();
    void Publish(ControlAction action);
    static engine::Vector2 PointerPosition();

    ControlAction lastSwipe_ = ControlAction::tap;
    bool isTouch_ = false;
    engine::Vector2 firstPressPos, secondPressPos;
    engine::Vector2 currentSwipe, normalSwipe_;
    engine::Vector2 cacheVector_;
    engine::Vector2 delta_;
};
