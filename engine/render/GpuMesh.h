#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"
#include "engine/render/Model.h"

namespace engine {

// A vertex for flat 2D drawing (sprites, interface): position and picture coordinates.
struct Vertex2D {
    glm::vec3 position{0.f};
    glm::vec2 uv{0.f};
};

// Triangles uploaded to the GPU. Lit meshes carry position + normal; 2D meshes position + uv.
class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;

    // All parts of a model in one mesh, each vertex carrying its part's colour.
    void Upload(const Model& model);
    // Replaces the whole content; for meshes rebuilt every frame (interface quads, fills).
    void Upload2D(const std::vector<Vertex2D>& vertices);
    void Draw() const;
    bool empty() const { return count_ == 0; }
    int triangles() const { return count_ / 3; }

private:
    void Release();
    void Ensure();

    unsigned vao_ = 0, vbo_ = 0, ebo_ = 0;
    int count_ = 0;
    bool indexed_ = false;
};

} // namespace engine
