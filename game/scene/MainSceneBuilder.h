#pragma once
#include "game/scene/SceneContent.h"
#include "game/screens/StartScreenController.h"

namespace engine {
class Scene;
class Transform;
} // namespace engine

// Builds the main scene: the controllers, the two cameras, the table with its plate
// places and trees, the tower, the falling-entity template, the star bar, the screens
// and the links between them. Registered as the scene the launch loads.
class MainSceneBuilder {
public:
    static constexpr const char* kSceneName = StartScreenController::kMainScene;
    static void Register();
    static void Build(engine::Scene& scene, const SceneContent& content);

    // Where the camera looks at the play plane from (the touch depth is 550).
    static constexpr float kCameraFieldOfView = 40.f;
    static constexpr float kCameraY = -60.f;
    static constexpr float kCameraZ = -550.f;
    static constexpr int kTablePlaces = 16;

private:
    static void BuildFrame(const SceneContent& content);
    static void BuildAds();
    static void BuildCameras();
    static void BuildAudioAndProgress();
    static void BuildPlay();
    static void BuildTable();
    static void BuildScreens();
    static engine::Transform* Tree(engine::Transform* parent, const char* name, float x);
};
