#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector2.h"
#include <cstdint>
#include <vector>

namespace engine {
class Renderer;
}

class BaseEntity;

// Tilts a falling piece by its height: it starts tilted by endRotate + diffRotate when it comes
// into view and levels to endRotate as it reaches endPositionY. A piece that bounced off the
// stack keeps the tilt it had.
class RotateController : public engine::MonoBehaviour {
public:
    float diffRotate = 0.f;
    float endRotate = 0.f;
    float endPositionY = 0.f;
    BaseEntity* baseEntity = nullptr;

    void Awake() override;
    void Update() override;
    void OnBecameVisible() override;
    void OnEnable() override;
    void OnDisable() override;

    bool seen() const { return seen_; }

private:
    bool AnyRendererVisible();

    float startPositionY_ = 0.f;
    engine::Vector2 newRotate_;
    // The turn about up the piece had when it came into view: it stays, so it is worked out once.
    engine::Quaternion aboutUp_;
    bool seen_ = false;
    // The renderers below the piece, found again only when something below it changes.
    std::vector<engine::Renderer*> renderers_;
    uint64_t renderersVersion_ = 0;
    bool renderersKept_ = false;
};
