/*
 * Holds the small helpers that the model recipes share: colours, poses, rings of positions and
 * merged copies of a mesh. Ring supplies positions, and Scatter or AroundCircle turns positions
 * into poses through At.
 */
#include "game/art/models/ModelKit.h"

#include <cmath>

using engine::MeshBuilder;
using engine::MeshData;
using engine::Outline2D;

// Splits the number into red, green and blue from 0 to 1: 0xD98A35 gives 217, 138 and 53, each
// divided by 255.
glm::vec4 ModelKit::Rgb(std::uint32_t hex, float alpha)
{
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.f, static_cast<float>((hex >> 8) & 0xFF) / 255.f,
            static_cast<float>(hex & 0xFF) / 255.f, alpha};
}

glm::mat4 ModelKit::At(float x, float y, float z, float yawDeg) { return At(x, y, z, yawDeg, glm::vec3(1.f)); }

glm::mat4 ModelKit::At(float x, float y, float z, float yawDeg, const glm::vec3& scale)
{
    return MeshBuilder::Pose(x, y, z, yawDeg, scale);
}

// Spaces points evenly from positive x towards positive z. A count of zero gives an empty list
// without dividing.
std::vector<glm::vec3> ModelKit::Ring(int count, float radius, float y, float phaseDeg)
{
    std::vector<glm::vec3> out;
    for (int i = 0; i < count; ++i) {
        const float a = glm::radians(phaseDeg + 360.f * static_cast<float>(i) / static_cast<float>(count));
        out.push_back({radius * std::cos(a), y, radius * std::sin(a)});
    }
    return out;
}

void ModelKit::AroundCircle(int count, float radius, float phaseDeg, const std::function<void(const glm::mat4&)>& add)
{
    // Slices further back sit a little higher, so overlapping edges never fight for the same depth.
    for (const glm::vec3& p : Ring(count, radius, 0.f, phaseDeg)) add(At(p.x, p.z * 0.04f, p.z));
}

MeshData ModelKit::Bit(float radius)
{
    // About 3, 6 and 10 pixels across in a tower at phone size.
    if (radius < 1.5f) return MeshBuilder::Sphere(radius, 2, 4);
    if (radius < 3.f) return MeshBuilder::Sphere(radius, 3, 6);
    return MeshBuilder::Sphere(radius, 4, 8);
}

MeshData ModelKit::Scatter(const MeshData& piece, const std::vector<glm::vec3>& positions)
{
    MeshData out;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3& p = positions[i];
        // The turn comes from the index, between -90 and 90 degrees, so copies look varied but
        // come out the same each time.
        out.Append(piece, At(p.x, p.y, p.z, Wobble(static_cast<int>(i)) * 90.f));
    }
    return out;
}

float ModelKit::Wobble(int index)
{
    const float s = std::sin(static_cast<float>(index) * 12.9898f + 78.233f) * 43758.5453f;
    // Keeps the fraction of a large sine and maps it to -1 up to, but not including, 1. Because of
    // floor this also holds below zero: -0.3 becomes 0.7 and then 0.4.
    return (s - std::floor(s)) * 2.f - 1.f;
}

MeshData ModelKit::FlatDisc(float radius, float thickness, float top, int segments)
{
    // Places the disc by its upper face: with top 4 and thickness 1, the centre goes to 3.5.
    return MeshBuilder::Cylinder(radius, thickness, segments).Transformed(At(0.f, top - thickness * 0.5f, 0.f));
}

MeshData ModelKit::FlatShape(const Outline2D::Points& outline, float thickness, float top)
{
    return MeshBuilder::Extrude(outline, thickness).Transformed(At(0.f, top - thickness * 0.5f, 0.f));
}
