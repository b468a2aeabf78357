#pragma once
#include <string>
#include <vector>

#include "engine/scene/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class Text;
} // namespace engine

// A scene made from the procedural models alone: the theme's backdrop, the plate with a stack of
// food, food falling in columns, a fork, and an interface with a score, a star bar and popups.
struct ShowcaseSettings {
    std::string theme = "SNDW";
    int towerPieces = 4;
    int fallingPieces = 3;
    int popups = 0;
    bool followTouch = true;
};

class ShowcaseScene {
public:
    static constexpr float kPlateY = -215.f;
    static constexpr float kCameraDistance = 550.f;

    void Build(const ShowcaseSettings& settings);

    engine::Camera* camera = nullptr;
    engine::GameObject* plate = nullptr;
    std::vector<engine::GameObject*> falling;
    engine::Text* score = nullptr;

private:
    void BuildBackground(const std::string& theme);
    void BuildPlate(const ShowcaseSettings& settings);
    void BuildFalling(const ShowcaseSettings& settings);
    void BuildInterface(const ShowcaseSettings& settings);
};
