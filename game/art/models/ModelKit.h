#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Model.h"

// Small helpers the food and prop recipes share.
class ModelKit {
public:
    static glm::vec4 Rgb(std::uint32_t hex, float alpha = 1.f);
    static glm::mat4 At(float x, float y, float z, float yawDeg = 0.f);
    static glm::mat4 At(float x, float y, float z, float yawDeg, const glm::vec3& scale);
    // `count` points evenly round a circle of `radius` in the x-z plane, at height y.
    static std::vector<glm::vec3> Ring(int count, float radius, float y, float phaseDeg = 0.f);
    // Calls `add` with the pose of each of `count` slices laid round a circle, a little overlapped.
    static void AroundCircle(int count, float radius, float phaseDeg, const std::function<void(const glm::mat4&)>& add);
    // A small round bit (seed, crumb, roe, cream dot) with only as many faces as its size shows:
    // toppings come by the dozen, and each face costs the rasteriser as much as a big one.
    static engine::MeshData Bit(float radius);
    // Copies of `piece` at each position, as one mesh.
    static engine::MeshData Scatter(const engine::MeshData& piece, const std::vector<glm::vec3>& positions);
    // A fixed, repeatable wobble in [-1, 1] for irregular toppings.
    static float Wobble(int index);
    // A thin disc lying flat whose top is at `top` (for slices and toppings).
    static engine::MeshData FlatDisc(float radius, float thickness, float top, int segments = 32);
    static engine::MeshData FlatShape(const engine::Outline2D::Points& outline, float thickness, float top);
};

// The words the model recipes are written in: the engine's mesh parts and the kit, by short names.
namespace model_recipe {
using engine::MeshData;
using engine::Model;
using engine::Outline2D;
using K = ModelKit;
using MB = engine::MeshBuilder;
} // namespace model_recipe
