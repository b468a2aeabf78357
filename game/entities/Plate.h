#pragma once
#include "game/entities/BaseEntity.h"

// The base of the stack: follows the finger sideways, sinks as the stack grows, and
// its colliders stand for the whole stack. Table plates are copies of it.
class Plate : public BaseEntity {
public:
    engine::Vector3 defaultScale;
    engine::Vector3 defaultPosition;
    engine::Transform* inclinedCollider = nullptr;
    float downDeltaY = 0.f;
    float currentDownDeltaY = 0.f;
    engine::Vector3 lastTouch;
    int32_t countEntityOnPlate = 0;

    void SetNewPositionPlate(engine::Vector3 position);
    void AddToPlate();
    void ClearPlate();
    void ResetColliders();
    void Resets();
    void SetViewEntity(bool visible);
    void UpdateFromManager();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sink(float dt);
    engine::Vector3 finalPosition_;
    bool listensToTouch_ = false;
};
