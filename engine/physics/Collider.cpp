#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { PhysicsWorld::Acquire().Add(this); }

void Collider::OnDisable()
{
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->Remove(this);
}

} // namespace engine
