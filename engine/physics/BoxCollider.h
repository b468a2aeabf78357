#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box in the object's local space; its world box is projected onto x-y.
class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    std::array<Vector3, 2> localBox() const override { return {center, size}; }
};

} // namespace engine
