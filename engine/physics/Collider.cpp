/*
 * Enters a collider into the physics world while it is enabled, and derives its corners from
 * localBox. WorldCorners transforms LocalCorners in place, so both share one corner order.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

std::array<Vector3, 8> Collider::LocalCorners() const
{
    auto [center, size] = localBox();
    Vector3 h = size * 0.5f;
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // Corners 1, 2 and 4 each differ from corner 0 along a single axis.
        Vector3 sign{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
        out[static_cast<size_t>(i)] = center + Vector3::Scale(h, sign);
    }
    return out;
}

std::array<Vector3, 8> Collider::WorldCorners() const
{
    Matrix4x4 m = transform()->localToWorldMatrix();
    std::array<Vector3, 8> out = LocalCorners();
    for (Vector3& corner : out) corner = m.MultiplyPoint(corner);
    return out;
}

void Collider::OnEnable() { PhysicsWorld::Acquire().Add(this); }

void Collider::OnDisable()
{
    // Without a world there is nothing to leave, and none is acquired for it.
    if (PhysicsWorld* w = PhysicsWorld::Get()) w->Remove(this);
}

} // namespace engine
