#pragma once
#include <array>
#include <box2d/box2d.h>

#include "engine/physics/PhysicsShape.h"
#include "engine/scene/Vector2.h"

namespace engine {

// A tilting piece's trigger gets a new outline every step, and almost nothing reads it: only the
// trigger pass, for a shape it may meet, and a cast that reaches it. So a lone trigger's new outline
// is only noted (its points) and built when read, exactly as it would have been built at once.
// It is noted only when it is surely new: when the outline built at once would have replaced the
// fixture's, not kept it as the same to within rounding.
class LazyOutline {
public:
    // Notes the outline of `points` (the shape's corners in body space) as due instead of building
    // it; false when it cannot be sure the outline is new and not empty, and so notes nothing.
    static bool Defer(PhysicsShape& s, const std::array<Vector2, 8>& points, const b2Transform& xf);
    // Builds the due outline into the fixture, if there is one.
    static void Build(PhysicsShape& s);
    // The fixture's box as Box2D fits it to a placed body; for a due outline, a box around its points.
    static b2AABB BoxOf(const PhysicsShape& s);
    static void Forget(PhysicsShape& s) { s.outlineDue = false; }

private:
    // The first vertex of the hull of `points`: the lowest in x, then in y.
    static Vector2 FirstVertex(const std::array<Vector2, 8>& points);
    // The box around the points placed at `xf`.
    static b2AABB Around(const std::array<Vector2, 8>& points, const b2Transform& xf);
    // Whether the hull of a box's projected corners surely has an area, even after close points merge.
    static bool SurelyNotEmpty(const std::array<Vector2, 8>& points);
};

} // namespace engine
