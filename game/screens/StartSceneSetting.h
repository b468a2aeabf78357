#pragma once
#include "game/core/MonoSingleton.h"

// The launch scene's settings, applied once when it is created: the player data's first-launch
// step, room for the tweens, the frame rate, and the frame services made ready for the main scene.
class StartSceneSetting : public MonoSingleton<StartSceneSetting> {
public:
    static constexpr int kTweens = 200;
    static constexpr int kSequences = 125;
    static constexpr int kFramesPerSecond = 60;

    void Awake() override;

private:
    static void MarkFirstLaunch();
};
