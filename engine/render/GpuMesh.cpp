/*
 * Keeps triangles in GPU buffers and draws them, either indexed from a model or as a plain vertex
 * list. Both uploads create the GL objects on first use, refill them afterwards, and record the
 * vertex layout in the vertex array, so Draw needs only that array, the count and the indexed
 * flag. The object owns its GL names; moving hands them over and leaves the source empty.
 */
#include "engine/render/GpuMesh.h"

#include <utility>

#include <epoxy/gl.h>

namespace engine {

GpuMesh::~GpuMesh() { Release(); }

GpuMesh::GpuMesh(GpuMesh&& other) noexcept { *this = std::move(other); }

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept
{
    if (this != &other) {
        // Frees the old buffers and zeroes the names, so the swaps give the other mesh zeros and
        // its destructor deletes nothing.
        Release();
        std::swap(vao_, other.vao_);
        std::swap(vbo_, other.vbo_);
        std::swap(ebo_, other.ebo_);
        std::swap(count_, other.count_);
        std::swap(indexed_, other.indexed_);
    }
    return *this;
}

void GpuMesh::Release()
{
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (ebo_ != 0) glDeleteBuffers(1, &ebo_);
    vao_ = vbo_ = ebo_ = 0;
    count_ = 0;
}

void GpuMesh::Ensure()
{
    // The three names are made and released together, so vao_ speaks for all of them.
    if (vao_ != 0) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
}

namespace {
struct LitVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
};
} // namespace

void GpuMesh::Upload(const Model& model)
{
    std::vector<LitVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ModelPart& part : model.parts()) {
        // A part's indices count from its own first vertex. After a part with 4 vertices base is
        // 4, so index 2 of the next part becomes 6.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (const Vertex& v : part.mesh.vertices) vertices.push_back({v.position, v.normal, part.color});
        for (std::uint32_t i : part.mesh.indices) indices.push_back(base + i);
    }
    Ensure();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LitVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(LitVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LitVertex, color)));
    // Unbound so that a later element buffer binding cannot change this mesh.
    glBindVertexArray(0);
    count_ = static_cast<int>(indices.size());
    indexed_ = true;
}

void GpuMesh::Upload2D(const std::vector<Vertex2D>& vertices)
{
    Ensure();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Allocates the store anew, so the vertex count may differ from one upload to the next.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex2D)), vertices.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glBindVertexArray(0);
    count_ = static_cast<int>(vertices.size());
    indexed_ = false;
}

void GpuMesh::Draw() const
{
    // Also covers a mesh never uploaded or moved from, whose vao_ is 0.
    if (count_ == 0) return;
    glBindVertexArray(vao_);
    if (indexed_) {
        // With an element buffer bound, the null pointer means offset 0 in it.
        glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, count_);
    }
    glBindVertexArray(0);
}

} // namespace engine
