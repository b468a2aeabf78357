/*
 * Sweeps an axis-aligned box through the x-y plane by widening each nearby shape's polygon by the
 * box and casting the box's centre at it as a ray. Cast gathers candidates through the query and
 * keeps the nearest hit; CastOutline supplies the widened outline and its edge normals, both
 * stored on the shape for later casts. Lengths are in engine units here, and are divided by kScale
 * where Box2D needs them.
 */
#include "engine/physics/BoxCaster.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/ConvexPolygon.h"
#include "engine/physics/LazyOutline.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeQuery.h"

namespace engine {

namespace {
constexpr float kScale = Physics::kUnitsPerMetre;
} // namespace

const std::vector<Vector2>& BoxCaster::CastOutline(PhysicsShape& s, Vector3 half)
{
    b2Transform xf = s.body->body->GetTransform();
    bool kept = s.castKept && s.castHalfX == half.x && s.castHalfY == half.y && xf.p == s.castAt.p &&
                xf.q.s == s.castAt.q.s && xf.q.c == s.castAt.q.c;
    if (kept) return s.castOutline;
    // A due outline must reach the fixture before its vertices are read below.
    LazyOutline::Build(s);
    // The shape widened by the cast box, built where the last one was (a moving plate's each frame).
    const auto* poly = static_cast<const b2PolygonShape*>(s.fixture->GetShape());
    std::array<Vector2, 4 * b2_maxPolygonVertices> grown;
    size_t n = 0;
    for (int i = 0; i < poly->m_count; ++i) {
        b2Vec2 v = b2Mul(xf, poly->m_vertices[i]);
        // The bits of k choose the corner of the box: with half (1, 2), a vertex at (10, 10) gives
        // (9, 8), (11, 8), (9, 12) and (11, 12).
        for (int k = 0; k < 4; ++k)
            grown[n++] = {v.x * kScale + ((k & 1) ? half.x : -half.x), v.y * kScale + ((k & 2) ? half.y : -half.y)};
    }
    // HullInto needs room for twice the points; the second resize trims to the hull's real size.
    s.castOutline.resize(2 * n);
    s.castOutline.resize(ConvexPolygon::HullInto(std::span(grown).first(n), 0.f, s.castOutline));
    ConvexPolygon::EdgeNormalsInto(s.castOutline, s.castNormals);
    s.castAt = xf;
    s.castHalfX = half.x, s.castHalfY = half.y;
    s.castKept = true;
    return s.castOutline;
}

std::optional<RaycastHit> BoxCaster::Cast(ShapeQuery& query, Vector3 center, Vector3 half, Vector3 direction,
                                          float maxDistance, int layerMask)
{
    Vector3 dir = direction.normalized();
    Vector2 flat{dir.x, dir.y};
    float flatLen = flat.magnitude();
    if (flatLen < 1e-6f || maxDistance <= 0.f) return std::nullopt;
    flat = flat / flatLen;
    // maxDistance runs along the full 3D direction: for (3, 0, 4) flatLen is 0.6, so 10 becomes a
    // reach of 6. Dividing by flatLen below turns the hit distance back.
    float reach = maxDistance * flatLen;
    Vector2 from{center.x, center.y}, to = from + flat * reach;
    b2AABB box;
    box.lowerBound = {(std::min(from.x, to.x) - half.x) / kScale, (std::min(from.y, to.y) - half.y) / kScale};
    box.upperBound = {(std::max(from.x, to.x) + half.x) / kScale, (std::max(from.y, to.y) + half.y) / kScale};
    std::optional<RaycastHit> best;
    int bestId = 0;
    query.ForEachNear(box, static_cast<uint32_t>(layerMask), [&](PhysicsShape& s) {
        if (s.removed || !s.fixture || !s.collider || !((static_cast<uint32_t>(layerMask) >> s.layer) & 1u)) return;
        // Depth is compared at the starting z only; the direction's z part does not move the box.
        if (s.zMin > center.z + half.z || center.z - half.z > s.zMax) return;
        const std::vector<Vector2>& outline = CastOutline(s, half);
        auto entry = ConvexPolygon::RayEntry(outline, s.castNormals, from, flat, reach);
        if (!entry) return;
        float distance = entry->distance / flatLen;
        // Of hits at the same distance, the collider made first: the same whichever way it was found.
        if (best && (distance > best->distance || (distance == best->distance && s.id > bestId))) return;
        Vector2 at = from + flat * entry->distance;
        best = RaycastHit{s.collider.get(), distance, {at.x, at.y, center.z}, {entry->normal.x, entry->normal.y, 0.f}};
        bestId = s.id;
    });
    return best;
}

} // namespace engine
