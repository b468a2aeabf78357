#pragma once
#include "engine/scene/Vector2.h"
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Plain 2D convex geometry the physics wrapper needs besides Box2D.
struct ConvexPolygon {
    // Counter-clockwise hull; points closer than `weld` are merged.
    static std::vector<Vector2> Hull(std::vector<Vector2> points, float weld = 0.f);
    // The same without the heap: sorts `points` and writes the hull to `out`, which must have room
    // for twice as many points; gives the hull's size.
    static size_t HullInto(std::span<Vector2> points, float weld, std::span<Vector2> out);
    static float Area(std::span<const Vector2> ccw);

    struct Entry {
        float distance;
        Vector2 normal;
    };
    // Where a ray from `origin` along the unit `dir` enters the ccw polygon; none when
    // it misses, starts inside, or enters beyond `maxDistance`.
    static std::optional<Entry> RayEntry(const std::vector<Vector2>& ccw, Vector2 origin, Vector2 dir,
                                         float maxDistance);
    // The same with the polygon's EdgeNormals worked out beforehand (for a polygon cast at often).
    static std::optional<Entry> RayEntry(const std::vector<Vector2>& ccw, const std::vector<Vector2>& normals,
                                         Vector2 origin, Vector2 dir, float maxDistance);
    // The outward unit normal of each edge (from point i to i + 1); zero for an edge of no length.
    static std::vector<Vector2> EdgeNormals(const std::vector<Vector2>& ccw);
    // The same into `out`, which keeps its room.
    static void EdgeNormalsInto(const std::vector<Vector2>& ccw, std::vector<Vector2>& out);
};

} // namespace engine
