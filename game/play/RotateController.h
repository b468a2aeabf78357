#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Vector2.h"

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
    void OnDisable() override;

    bool seen() const { return _seen; }

private:
    bool AnyRendererVisible() const;

    float _startPositionY = 0.f;
    engine::Vector2 _newRotate;
    bool _seen = false;
};
