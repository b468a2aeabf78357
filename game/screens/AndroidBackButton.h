#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "game/screens/StateInApplication.h"

// Holds the current screen state, which every screen writes when it becomes current.
// (What the back key does with it comes with the menus.)
class AndroidBackButton : public engine::MonoBehaviour {
public:
    static inline AndroidBackButton* inst = nullptr;

    StateInApplication currentStateInApplication = StateInApplication::none;

    void SetStateInApplication(StateInApplication state) { currentStateInApplication = state; }
    // Writes the state when the component exists.
    static void SetState(StateInApplication state)
    {
        if (inst) inst->SetStateInApplication(state);
    }

    void Awake() override { inst = this; }
    void OnDestroy() override
    {
        if (inst == this) inst = nullptr;
    }
};
