/*
 * Keeps the list of overlapping pairs that have a sensor among them, and tells both colliders of
 * each pair that is new. Run carries over pairs in which neither shape moved, searches around each
 * moved shape for the rest, and compares the sorted result with the previous list. The `moved`
 * flags set since the last run drive this, and they are cleared here before listeners are called.
 */
#include "engine/physics/TriggerPass.h"

#include <algorithm>
#include <box2d/b2_distance.h>
#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/physics/LazyOutline.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQuery.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// The object whose components hear about a contact of `c`.
GameObject* ContactOwner(Collider& c)
{
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->gameObject() : c.gameObject();
}

void DeliverTrigger(const Ref<Collider>& receiver, const Ref<Collider>& other)
{
    // Tested at delivery because callbacks for earlier pairs have run since the pair was
    // collected.
    if (!receiver || !other) return;
    GameObject* owner = ContactOwner(*receiver);
    // A copy, since a callback may add or remove components while the loop runs.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : owner->components()) listeners.emplace_back(c.get());
    for (auto& ref : listeners) {
        if (!other) return;
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnTriggerEnter(*other);
    }
}
} // namespace

bool TriggerPass::Overlap(PhysicsShape& a, PhysicsShape& b)
{
    LazyOutline::Build(a);
    LazyOutline::Build(b);
    b2DistanceInput in;
    in.proxyA.Set(a.fixture->GetShape(), 0);
    in.proxyB.Set(b.fixture->GetShape(), 0);
    in.transformA = a.body->body->GetTransform();
    in.transformB = b.body->body->GetTransform();
    in.useRadii = false; // the shapes as the scene gives them, without Box2D's skin
    b2SimplexCache cache;
    // A zero count makes b2Distance start from scratch instead of reading the unset cache.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    // Shapes that just touch count; the tolerance is about 1.2e-6 m.
    return out.distance < 10.f * b2_epsilon;
}

bool TriggerPass::MayTouch(const PhysicsShape& a, const PhysicsShape& b)
{
    if (&a == &b || b.removed || !b.fixture || a.body == b.body) return false;
    if (!a.fixture->IsSensor() && !b.fixture->IsSensor()) return false;
    if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
    // The outlines are flat, so depth is compared here. The ends are inclusive: 0 to 1 meets 1 to
    // 2.
    return a.zMin <= b.zMax && b.zMin <= a.zMax;
}

void TriggerPass::Run(const std::vector<std::unique_ptr<PhysicsShape>>& shapes,
                      const std::unordered_map<int, PhysicsShape*>& shapeById, ShapeQuery& query)
{
    std::vector<std::pair<int, int>>& now = now_;
    now.clear();
    // Pairs of shapes that kept still keep their state; only moved shapes look around.
    for (auto key : touching_) {
        auto a = shapeById.find(key.first), b = shapeById.find(key.second);
        if (a == shapeById.end() || b == shapeById.end()) continue;
        PhysicsShape& sa = *a->second;
        // Pairs with a moved shape are dropped here, as the search below finds them again if they
        // still overlap.
        if (sa.removed || !sa.fixture || sa.moved || b->second->moved || !MayTouch(sa, *b->second)) continue;
        now.push_back(key);
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        PhysicsShape& m = *shapes[i];
        if (m.removed || !m.fixture || !m.moved) continue;
        query.ForEachNear(ShapeQuery::BoxOf(m), Physics::CollisionMask(m.layer), [&](PhysicsShape& o) {
            // With 4 and 9 both moved, 9 skips 4 and only 4's search adds the pair (4, 9).
            if (o.moved && o.id < m.id) return; // both moved: looked at from the other side
            if (MayTouch(m, o) && Overlap(m, o)) now.push_back(std::minmax(m.id, o.id));
        });
    }
    // set_difference needs both lists sorted; touching_ is an earlier `now`, so it already is.
    std::sort(now.begin(), now.end());
    std::vector<std::pair<int, int>> fresh;
    std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(), std::back_inserter(fresh));
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> meet;
    for (auto key : fresh) meet.emplace_back(shapeById.at(key.first)->collider, shapeById.at(key.second)->collider);
    // The new state is stored before any callback, so a shape moved by a listener stays marked for
    // the next run.
    touching_.swap(now);
    for (auto& shape : shapes) shape->moved = false;
    for (auto& [a, b] : meet) {
        DeliverTrigger(a, b);
        DeliverTrigger(b, a);
    }
}

} // namespace engine
