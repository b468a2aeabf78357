/*
 * Rebuilds the layer index on first use after Forget, and chooses where a shape's box comes from.
 */
#include "engine/physics/ShapeQuery.h"

#include "engine/physics/LazyOutline.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

const LayerIndex& ShapeQuery::Layers()
{
    if (kept_) return layers_;
    layers_.Clear();
    for (const auto& s : shapes_)
        if (!s->removed && s->fixture) layers_.Add(s->layer, s->fixture, BoxOf(*s), InTree(*s));
    kept_ = true;
    return layers_;
}

bool ShapeQuery::InTree(const PhysicsShape& s) { return s.body->body->IsEnabled(); }

b2AABB ShapeQuery::BoxOf(const PhysicsShape& s)
{
    // Box2D gives fixtures proxies only while their body is enabled.
    if (InTree(s)) return s.fixture->GetAABB(0);
    return LazyOutline::BoxOf(s);
}

} // namespace engine
