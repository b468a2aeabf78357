/*
 * Places a box's eight corners in the world through the object's matrix.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"

namespace engine {

std::array<Vector3, 8> BoxCollider::WorldCorners() const
{
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 h = size * 0.5f;
    std::array<Vector3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose x, y and z: 5 is (+, -, +).
        Vector3 sign{(i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f};
        out[static_cast<size_t>(i)] = m.MultiplyPoint(center + Vector3::Scale(h, sign));
    }
    return out;
}

} // namespace engine
