/*
 * Keeps the velocity that game and physics share, and enters the body in the PhysicsWorld while it
 * is enabled. A velocity set by the game raises a flag, which PushBody takes once to hand the
 * value to Box2D.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetVelocity(Vector3 v)
{
    velocity_ = v;
    velocityChanged_ = true;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond)
{
    angularVelocity_ = degreesPerSecond;
    velocityChanged_ = true;
}

bool Rigidbody::TakeVelocityChange()
{
    bool changed = velocityChanged_;
    velocityChanged_ = false;
    return changed;
}

void Rigidbody::StoreSimulatedVelocity(Vector3 v, float angular)
{
    // Raises no flag, or the next PushBody would write Box2D's own result back and wake the body.
    velocity_ = v;
    angularVelocity_ = angular;
}

void Rigidbody::OnEnable() { PhysicsWorld::Acquire().Add(this); }

void Rigidbody::OnDisable()
{
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->Remove(this);
}

void Rigidbody::OnDestroy()
{
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->LookAgainBelow(*this);
}

} // namespace engine
