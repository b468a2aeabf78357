#include "engine/physics/Rigidbody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetVelocity(Vector3 v)
{
    m_velocity = v;
    m_velocityChanged = true;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond)
{
    m_angularVelocity = degreesPerSecond;
    m_velocityChanged = true;
}

bool Rigidbody::TakeVelocityChange()
{
    bool changed = m_velocityChanged;
    m_velocityChanged = false;
    return changed;
}

void Rigidbody::StoreSimulatedVelocity(Vector3 v, float angular)
{
    m_velocity = v;
    m_angularVelocity = angular;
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
