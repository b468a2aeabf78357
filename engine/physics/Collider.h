#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"
#include <array>

namespace engine {

class Rigidbody;

// A shape that takes part in the physics while its component is enabled and its
// object active. Triggers report contacts and push nothing.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The nearest Rigidbody on this object or above it, if any.
    Rigidbody* attachedRigidbody() const;
    // The centre and size of the shape's box in the object's space: with the transform, all the
    // world corners depend on.
    virtual std::array<Vector3, 2> localBox() const = 0;
    // The corners of the shape's box in the object's space, and in world space.
    std::array<Vector3, 8> LocalCorners() const;
    std::array<Vector3, 8> WorldCorners() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
