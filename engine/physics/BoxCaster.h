#pragma once
#include <optional>
#include <vector>

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace engine {

class ShapeQuery;

// Box casts on the play plane: a box swept along the x-y part of a direction meets a shape where
// its centre enters the shape widened by the box's half size. The widened outline is kept on the
// shape while the fixture, the body's place and the half size stay the same.
class BoxCaster {
public:
    // The nearest hit within `maxDistance` on the layers of `layerMask`; of hits at the same
    // distance, the collider made first.
    static std::optional<RaycastHit> Cast(ShapeQuery& query, Vector3 center, Vector3 half, Vector3 direction,
                                          float maxDistance, int layerMask);

private:
    // Builds a due outline first (see LazyOutline).
    static const std::vector<Vector2>& CastOutline(PhysicsShape& s, Vector3 half);
};

} // namespace engine
