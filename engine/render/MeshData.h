#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
};

struct MeshBounds {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};
    glm::vec3 size() const { return max - min; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
};

// Triangles on the CPU: what the procedural builders produce and the GPU mesh uploads.
class MeshData {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Appends another mesh moved by `transform` (normals follow its rotation and scale).
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.f));
    MeshData Transformed(const glm::mat4& transform) const;

    bool empty() const { return indices.empty(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    MeshBounds bounds() const;
};

} // namespace engine
