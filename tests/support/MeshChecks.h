#pragma once
#include <cmath>
#include <cstddef>

#include "engine/render/MeshData.h"

// Checks every procedural mesh must pass, whoever builds it.
namespace mesh_checks {
using engine::MeshData;
using engine::Vertex;

// Normals are stored as floats after a normalise: a unit length within their rounding.
inline constexpr float kUnitLength = 1e-3f;

inline bool NormalsAreUnit(const MeshData& mesh)
{
    for (const Vertex& v : mesh.vertices) {
        if (std::fabs(glm::length(v.normal) - 1.f) > kUnitLength) return false;
    }
    return true;
}

// Counter-clockwise seen from outside: each triangle's own normal agrees with its corners' normals.
// The renderer drops faces turned away from the camera, so a triangle wound the other way would vanish.
inline std::size_t InwardTriangles(const MeshData& mesh)
{
    std::size_t wrong = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.f) ++wrong;
    }
    return wrong;
}

inline bool IndicesInRange(const MeshData& mesh)
{
    for (auto i : mesh.indices) {
        if (i >= mesh.vertices.size()) return false;
    }
    return mesh.indices.size() % 3 == 0;
}
} // namespace mesh_checks
