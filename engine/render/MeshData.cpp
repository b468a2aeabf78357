/*
 * Collects vertices and a flat list of indices, three per triangle. AddVertex returns the index
 * that AddTriangle expects, and neither merges duplicates nor checks ranges. Append copies another
 * mesh in through a matrix, and Transformed is an Append onto an empty mesh.
 */
#include "engine/render/MeshData.h"

#include <algorithm>

namespace engine {

std::uint32_t MeshData::AddVertex(const glm::vec3& position, const glm::vec3& normal)
{
    vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform)
{
    // Taken before any vertex is added: with 24 vertices present, the other mesh's index 3 becomes
    // 27.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, so
    // the transform must be invertible. It can change their length, hence the division below.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const Vertex& v : other.vertices) {
        const glm::vec3 p = glm::vec3(transform * glm::vec4(v.position, 1.f));
        glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        vertices.push_back({p, len > 0.f ? n / len : v.normal});
    }
    // A mirroring transform turns the winding round: swap two corners to keep the outside in front.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.f;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
        mirrored ? AddTriangle(base + a, base + c, base + b) : AddTriangle(base + a, base + b, base + c);
    }
}

MeshData MeshData::Transformed(const glm::mat4& transform) const
{
    MeshData out;
    out.Append(*this, transform);
    return out;
}

MeshBounds MeshData::bounds() const
{
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box unless the mesh reaches it.
    MeshBounds b{vertices.front().position, vertices.front().position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

} // namespace engine
