#include "engine/render/Model.h"

namespace engine {

void Model::Add(const MeshData& mesh, const glm::vec4& color, const glm::mat4& at)
{
    if (mesh.empty()) return;
    parts_.push_back({mesh.Transformed(at), color});
}

MeshBounds Model::bounds() const
{
    if (parts_.empty()) return {};
    MeshBounds all = parts_.front().mesh.bounds();
    for (const ModelPart& part : parts_) {
        const MeshBounds b = part.mesh.bounds();
        all.min = glm::min(all.min, b.min);
        all.max = glm::max(all.max, b.max);
    }
    return all;
}

}  // namespace engine
