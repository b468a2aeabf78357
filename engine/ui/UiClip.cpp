/*
 * Cuts each triangle against the four sides of a rectangle in turn, then splits what is left into
 * triangles again. The shape between cuts is a convex polygon, which each side can shorten or give
 * one more corner.
 */
#include "engine/ui/UiClip.h"

namespace engine {
namespace {
// One side of the rectangle: which axis, where, and which side is kept.
struct Edge {
    bool vertical; // true: a line x = at
    float at;
    bool keepAbove;

    // Distance to the line, positive on the kept side; a point on the line counts as kept.
    float Side(const UiVertex& v) const
    {
        const float d = (vertical ? v.position.x : v.position.y) - at;
        return keepAbove ? d : -d;
    }
};

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t)
{
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

std::vector<UiVertex> CutPolygon(const std::vector<UiVertex>& polygon, const Edge& edge)
{
    std::vector<UiVertex> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex& a = polygon[i];
        const UiVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = edge.Side(a), db = edge.Side(b);
        if (da >= 0.f) out.push_back(a);
        // The edge crosses the line, so the crossing point is added. Distances 3 and -1 give t = 3
        // / 4; the signs differ, so the divisor is never zero.
        if ((da >= 0.f) != (db >= 0.f)) out.push_back(Lerp(a, b, da / (da - db)));
    }
    return out;
}
} // namespace

std::vector<UiVertex> UiClip::ClipTriangles(const std::vector<UiVertex>& triangles, Rect clip)
{
    const Edge edges[] = {
        {true, clip.xMin(), true}, {true, clip.xMax(), false}, {false, clip.yMin(), true}, {false, clip.yMax(), false}};
    std::vector<UiVertex> out;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::vector<UiVertex> polygon{triangles[i], triangles[i + 1], triangles[i + 2]};
        for (const Edge& edge : edges) {
            if (polygon.size() < 3) break;
            polygon = CutPolygon(polygon, edge);
        }
        // A fan from the first corner, valid because the polygon is convex: five corners give
        // three triangles, fewer than three give none.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            out.push_back(polygon[0]);
            out.push_back(polygon[k]);
            out.push_back(polygon[k + 1]);
        }
    }
    return out;
}

} // namespace engine
