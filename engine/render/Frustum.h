#pragma once
#include <array>

#include "engine/scene/Vector3.h"

namespace engine {

// The six planes of a camera's view volume, for "could this box be seen" tests.
class Frustum {
public:
    struct Plane {
        Vector3 normal; // points inside
        float distance = 0.f;
        float SignedDistance(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    };

    // From a camera pose and its lens: vertical field of view in degrees, width / height.
    static Frustum FromCamera(Vector3 position, Vector3 right, Vector3 up, Vector3 forward, float fieldOfView,
                              float aspect, float nearClip, float farClip);

    // True when an axis-aligned box (centre, half sizes) is at least partly inside.
    bool Intersects(Vector3 center, Vector3 extents) const;
    bool Contains(Vector3 point) const;

private:
    std::array<Plane, 6> planes_{};
};

} // namespace engine
