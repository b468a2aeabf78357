/*
 * Builds convex hulls from loose points and measures or casts rays against them. The
 * counter-clockwise order of the hull carries the rest: it makes the area positive and the edge
 * normals point outward, and RayEntry tells entering from leaving by those normals. Hull and
 * EdgeNormals allocate their results and leave the work to the Into forms, which write to the
 * caller's storage.
 */
#include "engine/physics/ConvexPolygon.h"
#include <algorithm>

namespace engine {

namespace {
// Positive when the path o, a, b turns left, zero when the three lie on a line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
} // namespace

std::vector<Vector2> ConvexPolygon::Hull(std::vector<Vector2> pts, float weld)
{
    std::vector<Vector2> hull(pts.size() * 2);
    hull.resize(HullInto(pts, weld, hull));
    return hull;
}

size_t ConvexPolygon::HullInto(std::span<Vector2> pts, float weld, std::span<Vector2> hull)
{
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    size_t n = 0; // the points kept so far, welded in place at the front
    for (Vector2 p : pts) {
        // With a weld of 0 exact duplicates still merge, because the comparison includes equality.
        bool near = std::any_of(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(n),
                                [&](Vector2 q) { return (p - q).sqrMagnitude() <= weld * weld; });
        if (!near) pts[n++] = p;
    }
    std::span<const Vector2> unique = pts.first(n);
    if (n < 3) {
        std::copy(unique.begin(), unique.end(), hull.begin());
        return n;
    }
    size_t k = 0;
    // A point that makes no left turn is popped, so points in the middle of a straight edge drop
    // out too.
    for (size_t i = 0; i < n; ++i) { // lower chain
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.f) --k;
        hull[k++] = unique[i];
    }
    // Starts at n - 2, since the lower chain already ended on the last point; t keeps that point
    // from being popped.
    for (size_t i = n - 1, t = k + 1; i-- > 0;) { // upper chain
        while (k >= t && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.f) --k;
        hull[k++] = unique[i];
    }
    // The upper chain ends on the first point again, which is not counted twice. Points all on one
    // line give 2.
    return k - 1;
}

float ConvexPolygon::Area(std::span<const Vector2> ccw)
{
    float twice = 0.f;
    for (size_t i = 0; i < ccw.size(); ++i) {
        Vector2 a = ccw[i], b = ccw[(i + 1) % ccw.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

std::vector<Vector2> ConvexPolygon::EdgeNormals(const std::vector<Vector2>& ccw)
{
    std::vector<Vector2> out;
    EdgeNormalsInto(ccw, out);
    return out;
}

void ConvexPolygon::EdgeNormalsInto(const std::vector<Vector2>& ccw, std::vector<Vector2>& out)
{
    out.assign(ccw.size(), Vector2{});
    for (size_t i = 0; i < ccw.size(); ++i) {
        Vector2 a = ccw[i], b = ccw[(i + 1) % ccw.size()];
        Vector2 n{b.y - a.y, a.x - b.x}; // outward for counter-clockwise order
        float len = n.magnitude();
        if (len > 0.f) out[i] = n / len;
    }
}

std::optional<ConvexPolygon::Entry> ConvexPolygon::RayEntry(const std::vector<Vector2>& ccw, Vector2 origin,
                                                            Vector2 dir, float maxDistance)
{
    return RayEntry(ccw, EdgeNormals(ccw), origin, dir, maxDistance);
}

std::optional<ConvexPolygon::Entry> ConvexPolygon::RayEntry(const std::vector<Vector2>& ccw,
                                                            const std::vector<Vector2>& normals, Vector2 origin,
                                                            Vector2 dir, float maxDistance)
{
    if (ccw.size() < 3) return std::nullopt;
    float enter = -1e30f, leave = 1e30f;
    Vector2 enterNormal;
    for (size_t i = 0; i < ccw.size(); ++i) {
        Vector2 a = ccw[i], n = normals[i];
        if (n.x == 0.f && n.y == 0.f) continue; // an edge of no length
        // For the square from (0, 0) to (2, 2) and a ray from (-3, 1) along (1, 0), the left edge
        // has dist 3 and rate -1, so enter is 3; the right edge gives leave 5.
        float dist = n.x * (origin.x - a.x) + n.y * (origin.y - a.y); // > 0: outside this edge
        float rate = n.x * dir.x + n.y * dir.y;
        if (rate == 0.f) {
            // A ray parallel to an edge and outside it can never get in.
            if (dist > 0.f) return std::nullopt;
            continue;
        }
        float t = -dist / rate;
        if (rate < 0.f) {
            if (t > enter) enter = t, enterNormal = n;
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave || enter <= 0.f || enter > maxDistance) return std::nullopt;
    return Entry{enter, enterNormal};
}

} // namespace engine
