#pragma once
#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

// Turns the finger's screen position into a world position for the plate.
class TouchController : public engine::MonoBehaviour {
public:
    static inline TouchController* inst = nullptr;

    // The finger's world position, z always 0.
    engine::Event<engine::Vector3> actionTouchV3;
    bool canUseDrag = false;
    // Distance in front of the camera at which the finger meets the play plane.
    float distanceToPlayPlane = 550.f;
    // The top part of the screen (the star bar) does not steer.
    float steerHeightFactor = 0.9f;

    void EnableControl(bool value) { enable_ = value; }
    bool controlEnabled() const { return enable_; }
    engine::Vector3 touchVector() const { return touchVector_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnTouch(engine::Vector2 position, bool down);
    void OnMove(engine::Vector2 position);

    bool enable_ = false;
    engine::Vector3 touchVector_;
};
