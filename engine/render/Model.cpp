/*
 * Bakes each part's transform into its vertices and widens the stored bounds to match.
 */
#include "engine/render/Model.h"

namespace engine {

void Model::Add(const MeshData& mesh, const glm::vec4& color, const glm::mat4& at)
{
    if (mesh.empty()) return;
    parts_.push_back({mesh.Transformed(at), color});
    const MeshBounds b = parts_.back().mesh.bounds();
    if (parts_.size() == 1) {
        // The first part replaces the default zero box, which would otherwise pull in the origin.
        bounds_ = b;
    } else {
        bounds_.min = glm::min(bounds_.min, b.min);
        bounds_.max = glm::max(bounds_.max, b.max);
    }
}

} // namespace engine
