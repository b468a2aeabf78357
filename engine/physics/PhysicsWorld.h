#pragma once
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeQuery.h"
#include "engine/physics/TriggerPass.h"
#include "engine/scene/Vector3.h"
#include <box2d/box2d.h>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Engine side of the physics: the Box2D world, one body per Rigidbody and one per
// collider without a body, and the fixed-step clock. Each step pushes the transforms to the
// bodies and shapes (ShapeProjection outlines the colliders), steps, pulls the dynamic bodies
// back and runs the TriggerPass; box casts are the BoxCaster's. It lives while any collider or
// body is enabled.
class PhysicsWorld : public b2ContactFilter {
public:
    static PhysicsWorld* Get();
    static PhysicsWorld& Acquire();

    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    // Colliders at or below the body's object find their owner body again (a Rigidbody went away
    // without its body: one that was disabled, and so hid the bodies above it from them).
    void LookAgainBelow(const Rigidbody& rb);

    void Advance(float dt);
    void Step();
    // Bodies and shapes to where the transforms are now, without stepping.
    void SyncTransforms();
    std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Vector3 direction, float maxDistance,
                                      int layerMask);

    // Every shape looks for its contacts again at the next step.
    void MarkAllMoved() { allMoved_ = true; }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    ~PhysicsWorld() override;

private:
    using Body = PhysicsBody;
    using Shape = PhysicsShape;

    PhysicsWorld();
    Body* NewBody(Rigidbody* rb, Transform* tf);
    void DropBody(Body* b);
    void DropFixture(Shape& s);
    Body* OwnerBody(Shape& s);
    void PushBody(Body& b);
    void PushShape(Shape& s);
    void Reshape(Shape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf);
    // The fixture's outline changed in place: the layer index and the kept cast outline no longer hold.
    void Reoutlined(Shape& s);
    void NewFixture(Shape& s, const ShapeOutline& local);
    void FixMass(Body& b);
    void PullBody(Body& b, float h);
    void Compact();
    void ReleaseIfEmpty();

    b2World world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    std::unordered_map<int, Shape*> shapeById_;
    std::unordered_map<const Rigidbody*, Body*> bodyOf_;
    ShapeQuery query_{world_, shapes_};
    TriggerPass triggers_;
    double accumulator_ = 0.0;
    int hook_ = 0;
    bool stepping_ = false;
    bool allMoved_ = false;
};

} // namespace engine
