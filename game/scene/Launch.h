#pragma once
#include <functional>

// How every game starts: the start settings, then the main scene. A player's launch shows the
// loading screen while the main scene loads behind it; the bot's launch builds the main scene
// at once, so its runs start from the main scene's first frame.
class Launch {
public:
    // Simulated seconds after which a launch that never reached the main scene gives up.
    static constexpr double kGiveUpSeconds = 60.0;

    // Registers the scenes, opens the launch scene and runs `frame` (one frame; it returns the
    // seconds it simulated) until the main scene is up. False when it never came (logged) or a
    // quit was asked for first.
    static bool Run(const std::function<float()>& frame);
    // The start settings, and the main scene built at once (no frame passes).
    static void RunWithoutWait();
    static bool MainSceneUp();

private:
    static void RegisterScenes();
};
