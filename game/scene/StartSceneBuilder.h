#pragma once

namespace engine {
class Scene;
}

// Builds the launch scene: the start settings, and the loading screen over the kitchen backdrop
// with the game's name, the pulsing notes and the loading bar. Registered as "StartScene"; it
// loads the main scene behind itself.
class StartSceneBuilder {
public:
    static constexpr const char* kSceneName = "StartScene";
    static void Register();
    static void Build(engine::Scene& scene);
};
