#pragma once
#include "engine/physics/LayerIndex.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include <array>
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Engine side of the physics: the Box2D world, one body per Rigidbody and one per
// collider without a body, the fixed-step clock and the trigger-overlap pass.
// It lives while any collider or body is enabled.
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
    struct Body {
        Ref<Rigidbody> rb; // none: the body of a lone collider
        Ref<Transform> tf;
        b2Body* body = nullptr;
        Vector3 writtenPos;
        Quaternion writtenRot;
        float writtenAngle = 0.f;
        bool removed = false;
        bool lone = false; // belongs to one collider, not to a Rigidbody
    };
    struct Shape {
        Ref<Collider> collider;
        Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        std::vector<b2Vec2> local; // fixture vertices in metres, body space
        float zMin = 0.f, zMax = 0.f;
        int layer = 0;
        // What the fixture was last built from: an unmoved shape is not rebuilt.
        std::array<Vector3, 8> corners;
        b2Transform shapedAt;
        // What the corners were read from: while these stay, the corners and owner body do.
        uint64_t cornersVersion = 0;
        std::array<Vector3, 2> cornersBox;
        bool ownerStale = false; // a Rigidbody got its body at or above the collider
        uint64_t ownerPath = 0; // the collider transform's parent version when its owner was found
        // What the fixture was built from, beyond its body's place: the local rotation and scale of
        // every transform from the collider up to the root, and the local position of those below
        // the body. While these, the box and the body's angle stay, the fixture's outline in body
        // space stays too: the shape only moved rigidly with its body.
        std::vector<float> builtPose;
        std::array<Vector3, 8> builtSpan; // the corners less the world position: rotation and scale only
        std::array<Vector3, 2> builtBox;
        b2Rot builtAngle;
        bool shaped = false;
        bool moved = true; // since the step before
        int id = 0; // the collider's instance id
        bool removed = false;
        // The outline box casts test (the shape widened by the cast's half size, in units),
        // kept while the fixture, the body's place and the half size stay the same.
        std::vector<Vector2> castOutline;
        std::vector<Vector2> castNormals; // of the outline's edges
        b2Transform castAt;
        float castHalfX = 0.f, castHalfY = 0.f;
        bool castKept = false;
    };

    PhysicsWorld();
    Body* NewBody(Rigidbody* rb, Transform* tf);
    void DropBody(Body* b);
    void DropFixture(Shape& s);
    Body* OwnerBody(Shape& s);
    // Gives `take` each number the shape's outline in body space depends on (see Shape::builtPose).
    template <typename F> static void WalkPose(const Shape& s, F&& take);
    // Whether the shape only moved with its body since its fixture was built; if so, its corners.
    bool MovedRigidly(const Shape& s, const b2Transform& xf, std::array<Vector3, 8>& corners) const;
    void Place(Shape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf);
    void PushBody(Body& b);
    void PushShape(Shape& s);
    // Whether the shape's collider, transform and bodies are as its corners were read.
    bool CornersKept(const Shape& s) const;
    void Reshape(Shape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf);
    void FixMass(Body& b);
    void PullBody(Body& b, float h);
    void ReportTriggers();
    bool Overlap(const Shape& a, const Shape& b) const;
    // Whether the filters let a trigger contact between the two exist at all.
    bool MayTouch(const Shape& a, const Shape& b) const;
    std::vector<b2Vec2> WorldVertices(const Shape& s) const;
    const LayerIndex& Layers();
    // Whether Box2D's tree holds the shape's fixture, and the fixture's box either way.
    static bool InTree(const Shape& s);
    static b2AABB BoxOf(const Shape& s);
    static void KeepLoneBody(b2Body& body, bool trigger);
    // Each shape on the layers of `mask` that may meet `box`: at least all whose fixture's box
    // meets it. Few shapes on those layers are looked at one by one, many through the tree.
    template <typename F> void ForEachNear(b2AABB box, uint32_t mask, F&& visit);
    const std::vector<Vector2>& CastOutline(Shape& s, Vector3 half) const;
    void Compact();
    void ReleaseIfEmpty();

    b2World world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    std::unordered_map<int, Shape*> shapeById_;
    std::unordered_map<const Rigidbody*, Body*> bodyOf_;
    std::vector<std::pair<int, int>> touching_; // collider instance ids, smaller first; sorted
    std::vector<std::pair<int, int>> now_; // scratch for ReportTriggers
    std::vector<b2Fixture*> found_; // scratch for tree queries
    LayerIndex layers_; // kept until a fixture moves, changes or goes
    bool layersKept_ = false;
    double accumulator_ = 0.0;
    int hook_ = 0;
    bool stepping_ = false;
    bool allMoved_ = false;
};

} // namespace engine
