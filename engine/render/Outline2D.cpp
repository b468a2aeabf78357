/*
 * Generates closed outlines as point lists, where a point's second coordinate stands for z. The
 * closing edge from last point to first is implied. RoundedRect, BreadSlice and Sector assemble
 * theirs from AddArc, while the others sample a curve over a full turn. CounterClockwise uses the
 * sign of SignedArea to fix the direction that mesh building depends on.
 */
#include "engine/render/Outline2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;

glm::vec2 Polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

void AddArc(Outline2D::Points& out, glm::vec2 center, glm::vec2 radius, float from, float to, int steps)
{
    // Both ends are included, so this adds steps + 1 points; steps must be at least 1.
    for (int i = 0; i <= steps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        out.push_back(center + glm::vec2(radius.x * std::cos(a), radius.y * std::sin(a)));
    }
}
} // namespace

Outline2D::Points Outline2D::Ellipse(float radiusX, float radiusZ, int segments)
{
    Points out;
    // Stops one step short of the full turn, where the first point would be repeated.
    for (int i = 0; i < segments; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({radiusX * std::cos(a), radiusZ * std::sin(a)});
    }
    return out;
}

Outline2D::Points Outline2D::RoundedRect(float width, float depth, float radius, int cornerSegments)
{
    // Keeps the corner centres from crossing over: a 4 by 2 rectangle with radius 3 is held to 1,
    // which gives half-circle ends.
    radius = std::clamp(radius, 0.f, std::min(width, depth) * 0.5f);
    const float hx = width * 0.5f - radius;
    const float hz = depth * 0.5f - radius;
    const glm::vec2 centers[4] = {{hx, -hz}, {hx, hz}, {-hx, hz}, {-hx, -hz}};
    Points out;
    for (int c = 0; c < 4; ++c) {
        // Quarter arcs start at -90 degrees and follow the order of the centres, so the outline
        // runs counter-clockwise and the straight sides are the gaps between arcs.
        const float from = -kPi * 0.5f + kPi * 0.5f * static_cast<float>(c);
        AddArc(out, centers[c], {radius, radius}, from, from + kPi * 0.5f, cornerSegments);
    }
    return out;
}

Outline2D::Points Outline2D::Wavy(float radius, int waves, float amplitude, int segments)
{
    Points out;
    for (int i = 0; i < segments; ++i) {
        const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        // A whole number of waves makes the ends meet. Radius 10 with amplitude 1 swings between 9
        // and 11; the amplitude should stay below the radius.
        out.push_back(Polar(radius + amplitude * std::sin(a * static_cast<float>(waves)), a));
    }
    return out;
}

Outline2D::Points Outline2D::BreadSlice(float width, float depth, int segments)
{
    // Crown: an ellipse arc wider than the body, over the upper 45% of the slice. The sides stop just
    // below where the arc ends, so every point is seen turning the same way from the middle.
    const float half = width * 0.5f;
    const float shoulder = depth * 0.05f;
    Points out;
    out.push_back({-half * 0.92f, -depth * 0.5f});
    out.push_back({half * 0.92f, -depth * 0.5f});
    out.push_back({half, -depth * 0.42f});
    out.push_back({half, shoulder - depth * 0.06f});
    // The extra 0.12 radians at each end carries the arc about 0.054 of the depth below the
    // shoulder, just above the sides' end at 0.06.
    AddArc(out, {0.f, shoulder}, {half * 1.08f, depth * 0.45f}, -0.12f, kPi + 0.12f, segments);
    out.push_back({-half, shoulder - depth * 0.06f});
    out.push_back({-half, -depth * 0.42f});
    return out;
}

Outline2D::Points Outline2D::Heart(float size, int segments)
{
    Points out;
    for (int i = 0; i < segments; ++i) {
        const float t = 2.f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        const float x = 16.f * std::pow(std::sin(t), 3.f);
        const float z = 13.f * std::cos(t) - 5.f * std::cos(2.f * t) - 2.f * std::cos(3.f * t) - std::cos(4.f * t);
        // The shift roughly centres the curve in z: its lowest point, -17, moves to -14.5. The
        // width comes to 32/34 of size.
        out.push_back(glm::vec2(x, z + 2.5f) * (size / 34.f));
    }
    // The curve runs clockwise as t grows, so its points come back reversed.
    return CounterClockwise(out);
}

Outline2D::Points Outline2D::Sector(float radius, float fromDeg, float toDeg, int segments)
{
    // The tip comes first, then the arc. The result is counter-clockwise when toDeg is greater
    // than fromDeg.
    Points out{{0.f, 0.f}};
    AddArc(out, {0.f, 0.f}, {radius, radius}, fromDeg * kPi / 180.f, toDeg * kPi / 180.f, segments);
    return out;
}

float Outline2D::SignedArea(const Points& points)
{
    float area = 0.f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[(i + 1) % points.size()];
        // Adds the cross product of each edge's ends, twice the signed area: a counter-clockwise
        // unit square sums to 2 and returns 1. Clockwise paths come out negative.
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

Outline2D::Points Outline2D::CounterClockwise(Points points)
{
    // Works on its own copy, so the caller's points keep their order. An outline of zero area is
    // left as it is.
    if (SignedArea(points) < 0.f) std::reverse(points.begin(), points.end());
    return points;
}

Outline2D::Points Outline2D::Scaled(const Points& points, float factor)
{
    Points out = points;
    // Scales about the origin rather than the outline's middle, so an off-centre outline also
    // moves.
    for (glm::vec2& p : out) p *= factor;
    return out;
}

} // namespace engine
