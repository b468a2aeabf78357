#include "engine/physics/ShapeProjection.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/ConvexPolygon.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr float kScale = Physics::kUnitsPerMetre;
// Beyond this (in units) rounding in the corners could reach kSameVertex, so a shape there is
// always outlined afresh rather than trusted to have only moved.
constexpr float kRigidReach = 4000.f;
} // namespace

b2Vec2 ShapeProjection::ToMetres(Vector3 v) { return {v.x / kScale, v.y / kScale}; }

bool ShapeProjection::CornersKept(const PhysicsShape& s)
{
    const Collider& c = *s.collider;
    return s.shaped && !s.ownerStale && s.cornersVersion == c.transform()->worldVersion() &&
           s.cornersBox == c.localBox();
}

void ShapeProjection::KeepLoneBody(b2Body& body, bool trigger)
{
    // A lone trigger pushes nothing and meets nothing in the solver, and its contacts are found
    // by the trigger pass: a static body kept out of the broad phase (disabled) costs the step
    // nothing, and moving it costs no proxy update.
    b2BodyType type = trigger ? b2_staticBody : b2_kinematicBody;
    if (body.GetType() != type) body.SetType(type);
    if (body.IsEnabled() == trigger) body.SetEnabled(!trigger);
}

template <typename F> void ShapeProjection::WalkPose(const PhysicsShape& s, F&& take)
{
    const Transform* bodyTf = s.body->tf.get();
    bool below = true;
    for (const Transform* t = s.collider->transform(); t; t = t->parent()) {
        below = below && t != bodyTf;
        Quaternion q = t->localRotation();
        Vector3 k = t->localScale();
        for (float v : {q.x, q.y, q.z, q.w, k.x, k.y, k.z}) take(v);
        if (!below) continue;
        Vector3 p = t->localPosition();
        for (float v : {p.x, p.y, p.z}) take(v);
    }
}

bool ShapeProjection::MovedRigidly(PhysicsShape& s, const b2Transform& xf, std::array<Vector3, 8>& corners)
{
    const Collider& c = *s.collider;
    if (!s.fixture || s.builtBox != c.localBox()) return false;
    if (xf.q.s != s.builtAngle.s || xf.q.c != s.builtAngle.c) return false;
    size_t i = 0;
    bool same = true;
    WalkPose(s, [&](float v) {
        same = same && i < s.builtPose.size() && s.builtPose[i] == v;
        ++i;
    });
    if (!same || i != s.builtPose.size()) return false;
    if (!s.spanKept) {
        std::array<Vector3, 8> box = c.LocalCorners();
        for (size_t k = 0; k < box.size(); ++k) s.builtSpan[k] = s.builtWorld.MultiplyVector(box[k]);
        s.spanKept = true;
    }
    // Same rotation and scale all the way up: the corners are where the box's span puts them
    // around the new place, as the world matrix would give them.
    // A collider on the body's own object is where the body was just pushed to.
    Vector3 at = s.body->tf.get() == c.transform() ? s.body->writtenPos : c.transform()->position();
    // The body's place may have been read from its own transform: reading the collider's rotation
    // keeps a world value here, so that its world version moves on with the next change (the
    // corners are known by that version).
    c.transform()->rotation();
    auto near = [](float v) { return std::fabs(v) <= kRigidReach; };
    if (!near(xf.p.x * kScale) || !near(xf.p.y * kScale)) return false;
    for (size_t k = 0; k < corners.size(); ++k) {
        corners[k] = s.builtSpan[k] + at;
        if (!near(corners[k].x) || !near(corners[k].y)) return false;
    }
    return true;
}

void ShapeProjection::Place(PhysicsShape& s, const std::array<Vector3, 8>& corners, const b2Transform& xf)
{
    s.corners = corners;
    s.shapedAt = xf;
    s.shaped = true;
    s.zMin = 1e30f, s.zMax = -1e30f;
    for (Vector3 corner : corners) s.zMin = std::min(s.zMin, corner.z), s.zMax = std::max(s.zMax, corner.z);
}

std::array<Vector2, 8> ShapeProjection::Project(const std::array<Vector3, 8>& corners, const b2Transform& xf)
{
    std::array<Vector2, 8> pts;
    for (size_t k = 0; k < corners.size(); ++k) {
        b2Vec2 p = b2MulT(xf, ToMetres(corners[k]));
        pts[k] = {p.x, p.y};
    }
    return pts;
}

ShapeOutline ShapeProjection::Outline(std::array<Vector2, 8> pts)
{
    std::array<Vector2, 16> hull;
    std::span<const Vector2> ccw(hull.data(), ConvexPolygon::HullInto(pts, b2_linearSlop, hull));
    if (ccw.size() < 3 || ConvexPolygon::Area(ccw) < kMinArea) return {}; // edge-on or empty: takes no part
    ShapeOutline local;
    for (Vector2 p : ccw) local.points[static_cast<size_t>(local.count++)] = {p.x, p.y};
    return local;
}

bool ShapeProjection::SameOutline(const ShapeOutline& a, const ShapeOutline& b)
{
    if (a.count != b.count) return false;
    for (size_t i = 0; i < static_cast<size_t>(a.count); ++i)
        if (std::fabs(a.points[i].x - b.points[i].x) > kSameVertex ||
            std::fabs(a.points[i].y - b.points[i].y) > kSameVertex)
            return false;
    return true;
}

void ShapeProjection::RecordBuild(PhysicsShape& s, const b2Transform& xf)
{
    const Collider& c = *s.collider;
    s.builtPose.clear();
    WalkPose(s, [&](float v) { s.builtPose.push_back(v); });
    s.builtWorld = c.transform()->localToWorldMatrix();
    s.spanKept = false;
    s.builtBox = c.localBox();
    s.builtAngle = xf.q;
}

} // namespace engine
