#pragma once
#include <array>
#include <box2d/box2d.h>
#include <vector>

#include "engine/physics/PhysicsShape.h"
#include "engine/physics/ShapeOutline.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace engine {

// How a collider's world box becomes its fixture: the box's eight corners projected onto the
// x-y plane as a convex outline in its body's space, and the checks on what the outline was
// last built from that let a shape which kept still, or only moved with its body, skip the work.
class ShapeProjection {
public:
    // Outline vertices this close (metres) are the same; an outline of less area (square metres) is none.
    static constexpr float kSameVertex = 1e-4f;
    static constexpr float kMinArea = 1e-6f;

    static b2Vec2 ToMetres(Vector3 v);
    // Whether the shape's collider, transform and bodies are as its corners were read.
    static bool CornersKept(const PhysicsShape& s);
    // Whether the shape only moved with its body since its fixture was built; if so, its corners.
    // Works out the kept span the first time it is needed.
    static bool MovedRigidly(PhysicsShape& s, const b2Transform& xf, std::array<Vector3, 8>& corners);
    // Takes the corners as the shape's own at the body pose `xf`, with the depth they span.
    static void Place(PhysicsShape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf);
    // The corners in the body space of `xf`, in metres.
    static std::array<Vector2, 8> Project(const std::array<Vector3, 8>& corners, const b2Transform& xf);
    // The fixture's vertices for those points: their hull; none when the shape is edge-on or empty.
    static ShapeOutline Outline(std::array<Vector2, 8> points);
    // Whether two outlines are the same to within rounding.
    static bool SameOutline(const ShapeOutline& a, const ShapeOutline& b);
    // Keeps what a fixture just built at the body pose `xf` was built from (see PhysicsShape::builtPose).
    static void RecordBuild(PhysicsShape& s, const b2Transform& xf);
    // A lone collider's body: kinematic for a solid, a static body out of the broad phase for a trigger.
    static void KeepLoneBody(b2Body& body, bool trigger);

private:
    // Gives `take` each number the shape's outline in body space depends on (see PhysicsShape::builtPose).
    template <typename F> static void WalkPose(const PhysicsShape& s, F&& take);
};

} // namespace engine
