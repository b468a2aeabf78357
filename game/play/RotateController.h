#pragma once
#include "engine/scene/MonoBehaviour.h"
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

    bool seen() const { return _seen; }

private:
    bool AnyRendererVisible();

    float _startPositionY = 0.f;
    engine::Vector2 _newRotate;
    bool _seen = false;
    // The renderers below the piece, found again only when something below it changes.
    std::vector<engine::Renderer*> _renderers;
    uint64_t _renderersVersion = 0;
    bool _renderersKept = false;
};
