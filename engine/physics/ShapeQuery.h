#pragma once
#include <box2d/box2d.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/LayerIndex.h"
#include "engine/physics/PhysicsShape.h"

namespace engine {

// The broad phase the trigger pass and box casts share: the shapes on some layers near a box.
// Few shapes on those layers are looked at one by one through the layer index, many through
// Box2D's tree (plus the lone triggers, which the tree does not hold). The index is kept until
// a fixture moves, changes or goes.
class ShapeQuery {
public:
    // Up to this many shapes on the layers a query looks at, they are tested one by one.
    static constexpr size_t kFewShapes = 24;

    ShapeQuery(b2World& world, const std::vector<std::unique_ptr<PhysicsShape>>& shapes)
        : world_(world), shapes_(shapes)
    { }

    // A fixture moved, changed or went: the layer index is built again when next needed.
    void Forget() { kept_ = false; }
    // Each shape on the layers of `mask` that may meet `box`: at least all whose fixture's box meets it.
    template <typename F> void ForEachNear(b2AABB box, uint32_t mask, F&& visit);

    // Whether Box2D's tree holds the shape's fixture, and the fixture's box either way.
    static bool InTree(const PhysicsShape& s);
    static b2AABB BoxOf(const PhysicsShape& s);

private:
    struct FixtureQuery : b2QueryCallback {
        std::vector<b2Fixture*>& found;
        explicit FixtureQuery(std::vector<b2Fixture*>& into) : found(into) { found.clear(); }
        bool ReportFixture(b2Fixture* f) override
        {
            found.push_back(f);
            return true;
        }
    };

    const LayerIndex& Layers();

    b2World& world_;
    const std::vector<std::unique_ptr<PhysicsShape>>& shapes_;
    std::vector<b2Fixture*> found_; // scratch for tree queries
    LayerIndex layers_;
    bool kept_ = false;
};

template <typename F> void ShapeQuery::ForEachNear(b2AABB box, uint32_t mask, F&& visit)
{
    const LayerIndex& layers = Layers();
    if (!layers.Cut(box, mask)) return;
    auto shape = [&](b2Fixture* f) { visit(*reinterpret_cast<PhysicsShape*>(f->GetUserData().pointer)); };
    if (layers.Count(mask) <= kFewShapes) return layers.ForEachMeeting(box, mask, false, shape);
    FixtureQuery q(found_);
    world_.QueryAABB(&q, box);
    // The tree holds boxes grown for movement: only those whose own box meets go on.
    for (b2Fixture* f : found_)
        if (b2TestOverlap(box, f->GetAABB(0))) shape(f);
    layers.ForEachMeeting(box, mask, true, shape); // the lone triggers, which the tree does not hold
}

} // namespace engine
