#include "engine/physics/LazyOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeProjection.h"

namespace engine {

namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// Added to a due outline's box (metres): a box around the points, not the hull's own.
constexpr float kBoxMargin = 1e-4f;
} // namespace

Vector2 LazyOutline::FirstVertex(const std::array<Vector2, 8>& points)
{
    // As the hull sorts its points: the lowest x first, then the lowest y.
    Vector2 first = points[0];
    for (Vector2 p : points)
        if (p.x < first.x || (p.x == first.x && p.y < first.y)) first = p;
    return first;
}

bool LazyOutline::SurelyNotEmpty(const std::array<Vector2, 8>& points)
{
    // The corners of a box seen along z: the shape spanned by its three edges (corner 0 to 1, 2, 4),
    // whose area and rim follow from them. Merging points closer than Box2D's slop takes at most a
    // band of that width along the rim off the hull; rounding in the corners grows with their size.
    Vector2 u = points[1] - points[0], v = points[2] - points[0], w = points[4] - points[0];
    float area = std::fabs(Cross(u, v)) + std::fabs(Cross(v, w)) + std::fabs(Cross(w, u));
    auto length = [](Vector2 e) { return std::fabs(e.x) + std::fabs(e.y); }; // never short of it
    float rim = 2.f * (length(u) + length(v) + length(w));
    float size = 0.f;
    for (Vector2 p : points) size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    float band = b2_linearSlop + 1e-3f + 1e-5f * size;
    return area - rim * band - std::numbers::pi_v<float> * band * band > 2.f * ShapeProjection::kMinArea;
}

bool LazyOutline::Defer(PhysicsShape& s, const std::array<Vector2, 8>& points, const b2Transform& xf)
{
    if (!s.fixture || s.local.empty()) return false;
    // Far out, rounding in the corners (taken in world space) could outgrow the margins above.
    if (!(std::fabs(xf.p.x) <= 100.f && std::fabs(xf.p.y) <= 100.f)) return false;
    // Outlines the same to within rounding begin with the same vertex to within rounding: when the
    // first vertices lie apart, the outline built at once would have replaced the fixture's.
    Vector2 first = FirstVertex(points);
    Vector2 last = s.outlineDue ? s.dueFirst : Vector2{s.local.points[0].x, s.local.points[0].y};
    bool apart = std::fabs(first.x - last.x) > ShapeProjection::kSameVertex ||
                 std::fabs(first.y - last.y) > ShapeProjection::kSameVertex;
    if (!apart || !SurelyNotEmpty(points)) return false;
    s.duePoints = points;
    s.dueFirst = first;
    s.dueBox.lowerBound = s.dueBox.upperBound = {points[0].x, points[0].y};
    for (Vector2 p : points) {
        s.dueBox.lowerBound = b2Min(s.dueBox.lowerBound, {p.x, p.y});
        s.dueBox.upperBound = b2Max(s.dueBox.upperBound, {p.x, p.y});
    }
    s.outlineDue = true;
    return true;
}

void LazyOutline::Build(PhysicsShape& s)
{
    if (!s.outlineDue) return;
    s.outlineDue = false;
    s.local = ShapeProjection::Outline(s.duePoints);
    static_cast<b2PolygonShape*>(s.fixture->GetShape())->Set(s.local.points.data(), s.local.count);
}

b2AABB LazyOutline::BoxOf(const PhysicsShape& s)
{
    b2Transform xf = s.body->body->GetTransform();
    b2AABB box;
    if (!s.outlineDue) {
        s.fixture->GetShape()->ComputeAABB(&box, xf, 0);
        return box;
    }
    // The hull's vertices are some of the points: a box around them all holds the fixture's box. An
    // unturned body (a lone one always is) only moves the box kept in body space.
    if (xf.q.s == 0.f && xf.q.c == 1.f) {
        box.lowerBound = s.dueBox.lowerBound + xf.p;
        box.upperBound = s.dueBox.upperBound + xf.p;
    } else {
        box = Around(s.duePoints, xf);
    }
    float r = s.fixture->GetShape()->m_radius + kBoxMargin;
    box.lowerBound -= b2Vec2{r, r};
    box.upperBound += b2Vec2{r, r};
    return box;
}

b2AABB LazyOutline::Around(const std::array<Vector2, 8>& points, const b2Transform& xf)
{
    b2AABB box;
    box.lowerBound = box.upperBound = b2Mul(xf, b2Vec2{points[0].x, points[0].y});
    for (Vector2 p : points) {
        b2Vec2 at = b2Mul(xf, b2Vec2{p.x, p.y});
        box.lowerBound = b2Min(box.lowerBound, at);
        box.upperBound = b2Max(box.upperBound, at);
    }
    return box;
}

} // namespace engine
