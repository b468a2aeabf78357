#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

namespace engine {

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// A body moved by the physics. Its colliders are those on its object and below,
// up to the next Rigidbody. Kinematic bodies follow their transform instead.
class Rigidbody : public Component {
public:
    bool useGravity = true;
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    bool isKinematic = false;

    // Scene units per second; z is integrated by the wrapper, x and y by Box2D.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 v);
    // Degrees per second about z.
    float angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Physics side.
    bool TakeVelocityChange();
    void StoreSimulatedVelocity(Vector3 v, float angular);

private:
    Vector3 velocity_;
    float angularVelocity_ = 0.f;
    bool velocityChanged_ = false;
};

} // namespace engine
