/*
 * Generates triangle meshes from a few dimensions, keeping no state between calls. The round
 * solids build a radius-y profile and pass it to Lathe, Sphere by way of Dome; RoundedSlab passes
 * an outline to Extrude, which shares AddCaps with Caps. Lathe and Extrude take one normal per
 * edge from EdgeNormals, then let CornerNormal decide at each end whether to blend with the
 * neighbour. Tines joins boxes and cones through MeshData::Append. Triangles wind
 * counter-clockwise seen from outside, and new shapes must keep to that.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
// A cosine, compared with the dot product of two unit normals. An eight-sided tube turns 45
// degrees per edge, giving 0.707, and is smoothed; a six-sided one gives 0.5 and stays faceted.
constexpr float kSmoothDot = 0.7f;

// Normalizing a zero vector would give NaN, so a zero-length edge from repeated points gets a
// fixed unit normal instead.
glm::vec2 SafeNormalize(glm::vec2 v) { return glm::length(v) > 0.f ? glm::normalize(v) : glm::vec2(0.f, 1.f); }

// The normal used at one end of an edge: smoothed with the neighbouring edge unless the corner is sharp.
glm::vec2 CornerNormal(glm::vec2 own, const glm::vec2* neighbour)
{
    // Null marks the open end of a profile, where there is nothing to blend with.
    if (neighbour == nullptr || glm::dot(own, *neighbour) < kSmoothDot) return own;
    return SafeNormalize(own + *neighbour);
}

// Corners must be given in order round the quad; both triangles share the a-c diagonal and keep
// that winding.
void AddQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
}
} // namespace

// Normal i belongs to the edge from point i to point i + 1; a closed path has one more edge, back
// to the start. An open path must not be empty, since size() - 1 would wrap round.
std::vector<glm::vec2> MeshBuilder::EdgeNormals(const std::vector<glm::vec2>& points, bool closed, bool outwardRight)
{
    const std::size_t edges = closed ? points.size() : points.size() - 1;
    std::vector<glm::vec2> normals;
    for (std::size_t i = 0; i < edges; ++i) {
        const glm::vec2 d = points[(i + 1) % points.size()] - points[i];
        // Turns the edge a quarter to one side. An upward edge (0, 1) gives (1, 0) on the right,
        // which is away from the axis for a counter-clockwise path.
        normals.push_back(SafeNormalize(outwardRight ? glm::vec2(d.y, -d.x) : glm::vec2(-d.y, d.x)));
    }
    return normals;
}

MeshData MeshBuilder::Box(const glm::vec3& size)
{
    MeshData mesh;
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.f, 1.f}) {
            glm::vec3 n(0.f);
            n[axis] = sign;
            // Taking the axes in cyclic order makes u cross v point along +axis, which the winding
            // choice below relies on.
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::uint32_t ids[4];
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k = 0; k < 4; ++k) {
                glm::vec3 p(0.f);
                p[axis] = sign * h[axis];
                p[u] = corners[k][0] * h[u];
                p[v] = corners[k][1] * h[v];
                // Each face gets its own four vertices, 24 in all, so normals are not shared
                // across the edges.
                ids[k] = mesh.AddVertex(p, n);
            }
            // Counter-clockwise seen from outside: the far faces walk their corners the other way.
            if (sign > 0.f) {
                AddQuad(mesh, ids[0], ids[1], ids[2], ids[3]);
            } else {
                AddQuad(mesh, ids[0], ids[3], ids[2], ids[1]);
            }
        }
    }
    return mesh;
}

MeshData MeshBuilder::Lathe(const std::vector<glm::vec2>& profile, int segments, bool closed)
{
    MeshData mesh;
    if (profile.size() < 2 || segments < 3) return mesh;
    const std::vector<glm::vec2> normals = EdgeNormals(profile, closed, true);
    const std::size_t edges = normals.size();
    for (std::size_t e = 0; e < edges; ++e) {
        // A closed profile wraps to the last edge here and to the first edge below; an open one
        // has no neighbour at its ends.
        const glm::vec2* prev = (e > 0 || closed) ? &normals[(e + edges - 1) % edges] : nullptr;
        const glm::vec2* next = (e + 1 < edges || closed) ? &normals[(e + 1) % edges] : nullptr;
        const glm::vec2 ends[2] = {profile[e], profile[(e + 1) % profile.size()]};
        const glm::vec2 endNormals[2] = {CornerNormal(normals[e], prev), CornerNormal(normals[e], next)};
        // Each profile edge gets its own band of vertices, so two bands can meet at one position
        // with different normals.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // The first column is repeated at the full turn, so the last segment needs no index wrap.
        // With 32 segments a band has 66 vertices.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.f * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            for (int k = 0; k < 2; ++k) {
                mesh.AddVertex({ends[k].x * c, ends[k].y, ends[k].x * sn},
                               {endNormals[k].x * c, endNormals[k].y, endNormals[k].x * sn});
            }
        }
        // An end on the axis closes the band to a fan: one triangle per segment, no empty ones.
        const bool fromAxis = ends[0].x == 0.f, toAxis = ends[1].x == 0.f;
        // The tests above are exact, so a profile point meant to lie on the axis must have a
        // radius of exactly 0. An edge with both ends on the axis adds no triangles.
        for (int s = 0; s < segments; ++s) {
            // Columns hold two vertices: a and a + 1 are this column's start and end of the edge,
            // a + 2 and a + 3 the next column's.
            const std::uint32_t a = first + static_cast<std::uint32_t>(s) * 2;
            if (!toAxis) mesh.AddTriangle(a, a + 1, a + 3);
            if (!fromAxis) mesh.AddTriangle(a, a + 3, a + 2);
        }
    }
    return mesh;
}

MeshData MeshBuilder::Extrude(const Outline2D::Points& rawOutline, float height)
{
    MeshData mesh;
    if (rawOutline.size() < 3) return mesh;
    // A clockwise outline would turn both the side normals and the winding inwards, so the
    // direction is settled before anything is built.
    const Outline2D::Points outline = Outline2D::CounterClockwise(rawOutline);
    const float h = height * 0.5f;
    const auto n = static_cast<std::uint32_t>(outline.size());
    AddCaps(mesh, outline, h);
    const std::vector<glm::vec2> normals = EdgeNormals(outline, true, true);
    for (std::uint32_t e = 0; e < n; ++e) {
        const glm::vec2 a = CornerNormal(normals[e], &normals[(e + n - 1) % n]);
        const glm::vec2 b = CornerNormal(normals[e], &normals[(e + 1) % n]);
        const glm::vec2 p0 = outline[e], p1 = outline[(e + 1) % n];
        // Side vertices are separate from those of the caps and have level normals, which keeps
        // the top and bottom rims crisp.
        const std::uint32_t v0 = mesh.AddVertex({p0.x, -h, p0.y}, {a.x, 0.f, a.y});
        mesh.AddVertex({p1.x, -h, p1.y}, {b.x, 0.f, b.y});
        mesh.AddVertex({p1.x, h, p1.y}, {b.x, 0.f, b.y});
        mesh.AddVertex({p0.x, h, p0.y}, {a.x, 0.f, a.y});
        // Goes up at p0, across, and down at p1: bottom, top, top, bottom. The opposite order
        // would face inwards.
        AddQuad(mesh, v0, v0 + 3, v0 + 2, v0 + 1);
    }
    return mesh;
}

MeshData MeshBuilder::Caps(const Outline2D::Points& outline, float height)
{
    MeshData mesh;
    if (outline.size() >= 3) AddCaps(mesh, Outline2D::CounterClockwise(outline), height * 0.5f);
    return mesh;
}

// Fans each cap out from the mean of the points. This fits only outlines whose edges all turn the
// same way seen from that mean; others would get overlapping triangles. The outline must be
// counter-clockwise and not empty, which both callers ensure.
void MeshBuilder::AddCaps(MeshData& mesh, const Outline2D::Points& outline, float h)
{
    glm::vec2 centroid(0.f);
    for (const glm::vec2& p : outline) centroid += p;
    centroid /= static_cast<float>(outline.size());
    const auto n = static_cast<std::uint32_t>(outline.size());
    for (float side : {1.f, -1.f}) {
        const std::uint32_t center = mesh.AddVertex({centroid.x, side * h, centroid.y}, {0.f, side, 0.f});
        for (const glm::vec2& p : outline) mesh.AddVertex({p.x, side * h, p.y}, {0.f, side, 0.f});
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint32_t a = center + 1 + i, b = center + 1 + (i + 1) % n;
            // Turning from x towards z looks clockwise from above, so the top takes its corners in
            // reverse and the bottom in outline order.
            side > 0.f ? mesh.AddTriangle(center, b, a) : mesh.AddTriangle(center, a, b);
        }
    }
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments)
{
    const float h = height * 0.5f;
    // The profile starts and ends on the axis, so the first and last edges become the end discs.
    // Their right-angled corners keep the rims sharp.
    return Lathe({{0.f, -h}, {radius, -h}, {radius, h}, {0.f, h}}, segments);
}

MeshData MeshBuilder::Washer(float innerRadius, float outerRadius, float height, int segments)
{
    const float h = height * 0.5f;
    // Closing the profile adds the edge back down at innerRadius, whose normal points to the axis
    // and forms the wall of the bore.
    return Lathe({{innerRadius, -h}, {outerRadius, -h}, {outerRadius, h}, {innerRadius, h}}, segments, true);
}

MeshData MeshBuilder::Cone(float radius, float height, int segments)
{
    // The base disc lies at y = 0 and the tip at y = height, so the cone is not centred; Tines
    // relies on this.
    return Lathe({{0.f, 0.f}, {radius, 0.f}, {0.f, height}}, segments);
}

MeshData MeshBuilder::Sphere(float radius, int rings, int segments) { return Dome(radius, -90.f, rings, segments); }

MeshData MeshBuilder::Dome(float radius, float fromDeg, int rings, int segments)
{
    std::vector<glm::vec2> profile;
    const float from = fromDeg * kPi / 180.f;
    // Starting on the axis at the cut's height makes the first edge a flat disc. A whole sphere
    // has no cut to cover.
    if (fromDeg > -90.f) profile.push_back({0.f, radius * std::sin(from)});
    for (int i = 0; i <= rings; ++i) {
        // Latitude runs evenly from the cut to the pole: from 0 degrees with 10 rings, each step
        // is 9 degrees. rings must be at least 1.
        const float a = from + (kPi * 0.5f - from) * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    // The cosine of a float quarter turn is not exactly 0, and Lathe's axis test is exact, so the
    // pole is set by hand.
    profile.back().x = 0.f;
    if (fromDeg <= -90.f) profile.front().x = 0.f;
    return Lathe(profile, segments);
}

MeshData MeshBuilder::Torus(float ringRadius, float tubeRadius, int segments, int sides)
{
    std::vector<glm::vec2> profile;
    for (int i = 0; i < sides; ++i) {
        // Starts at the bottom of the tube and moves outwards, the direction Lathe expects. The
        // first point is not repeated because the profile is closed.
        const float a = -kPi * 0.5f + 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        profile.push_back({ringRadius + tubeRadius * std::cos(a), tubeRadius * std::sin(a)});
    }
    return Lathe(profile, segments, true);
}

MeshData MeshBuilder::RoundedSlab(float width, float depth, float height, float radius)
{
    return Extrude(Outline2D::RoundedRect(width, depth, radius), height);
}

MeshData MeshBuilder::Tines(int count, float length, float width, float spacing, float thickness)
{
    MeshData mesh;
    // Centres the row on x = 0: three prongs at spacing 2 stand at -2, 0 and 2.
    const float start = -spacing * static_cast<float>(count - 1) * 0.5f;
    const float body = length * 0.8f;
    for (int i = 0; i < count; ++i) {
        const float x = start + spacing * static_cast<float>(i);
        // Box is centred on its origin, so half the body length brings its top to y = 0.
        const glm::mat4 at = glm::translate(glm::mat4(1.f), {x, -body * 0.5f, 0.f});
        mesh.Append(Box({width, body, thickness}), at);
        // The point: a thin cone pointing down, squashed to the prong's thickness.
        glm::mat4 tip = glm::translate(glm::mat4(1.f), {x, -body, 0.f});
        tip = glm::scale(tip, {1.f, 1.f, thickness / width});
        // Each step multiplies on the right, so the cone is first turned tip down, then squashed
        // in z, then moved to the body's lower end.
        tip = glm::rotate(tip, kPi, {1.f, 0.f, 0.f});
        mesh.Append(Cone(width * 0.5f, length - body, 8), tip);
    }
    return mesh;
}

glm::mat4 MeshBuilder::Pose(float x, float y, float z, float yawDeg, const glm::vec3& scale)
{
    // Points go through these in reverse: scaled along the part's own axes, then turned, then
    // moved. Yaw is in degrees here, while Turn takes radians.
    glm::mat4 m = glm::translate(glm::mat4(1.f), {x, y, z});
    m = glm::rotate(m, glm::radians(yawDeg), {0.f, 1.f, 0.f});
    return glm::scale(m, scale);
}

glm::mat4 MeshBuilder::Turn(float radians, const glm::vec3& axis) { return glm::rotate(glm::mat4(1.f), radians, axis); }

} // namespace engine
