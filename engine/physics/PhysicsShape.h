#pragma once
#include <array>
#include <box2d/box2d.h>
#include <cstdint>
#include <vector>

#include "engine/physics/ShapeOutline.h"
#include "engine/scene/Matrix4x4.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace engine {

class Collider;
struct PhysicsBody;

// One collider as the physics world keeps it: its fixture on its owner body, with what the
// fixture was built from (so an unmoved or rigidly moved shape is not outlined again) and the
// outline box casts test.
struct PhysicsShape {
    Ref<Collider> collider;
    PhysicsBody* body = nullptr;
    b2Fixture* fixture = nullptr;
    ShapeOutline local; // the fixture's vertices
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
    // The corners less the world position (rotation and scale only), worked out from the world
    // matrix the fixture was built at when a rigid move first needs them.
    std::array<Vector3, 8> builtSpan;
    Matrix4x4 builtWorld;
    bool spanKept = false;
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
    // A lone trigger's new outline waits until something reads it (see LazyOutline): the points
    // in body space it is to be the hull of, the box around them and that hull's first vertex.
    // Until it is built the fixture holds an older outline, and `local` too.
    bool outlineDue = false;
    std::array<Vector2, 8> duePoints;
    b2AABB dueBox;
    Vector2 dueFirst;
};

} // namespace engine
