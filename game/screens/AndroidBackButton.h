#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "game/screens/StateInApplication.h"
#include <map>

namespace engine {
class Button;
}

// Holds the current screen state, which every screen writes when it becomes current, and
// turns the back key (Escape) into the press of the button that closes or leaves that screen:
// the main menu opens the exit window; after each press the state is `none` until the screen
// reached writes its own, and the key is not heard again for `time` seconds.
class AndroidBackButton : public engine::MonoBehaviour {
public:
    static inline AndroidBackButton* inst = nullptr;

    StateInApplication currentStateInApplication = StateInApplication::none;
    float currentTime = 0.5f;
    float time = 0.5f;

    void SetStateInApplication(StateInApplication state);
    // Writes the state when the component exists.
    static void SetState(StateInApplication state)
    {
        if (inst) inst->SetStateInApplication(state);
    }
    // Puts another button in a state's row of the table (a window that closes in its own way).
    void SetBackButton(StateInApplication state, engine::Button* button);
    static void SetButtonFor(StateInApplication state, engine::Button* button)
    {
        if (inst) inst->SetBackButton(state, button);
    }
    // Sends the game to the background; it keeps running.
    static void FullExit();

    void UpdateFromManager();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Act(StateInApplication state);
    engine::Button* ButtonFor(StateInApplication state) const;

    std::map<StateInApplication, engine::Ref<engine::Button>> buttons_;
};
