/*
 * Points a renderer at a model it does not own and reports that model's bounds as a centre and
 * half-extents.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/log/Debug.h"
#include "engine/render/ModelLibrary.h"

namespace engine {

bool MeshRenderer::SetModel(const std::string& modelName)
{
    // A failed lookup also drops the previous model, after which localBounds returns a default
    // value.
    model_ = ModelLibrary::Default().Find(modelName);
    if (model_ == nullptr) Debug::LogError("MeshRenderer: no model named \"" + modelName + "\"");
    return model_ != nullptr;
}

LocalBounds MeshRenderer::localBounds() const
{
    if (model_ == nullptr) return {};
    const MeshBounds b = model_->bounds();
    const glm::vec3 c = b.center(), e = b.size() * 0.5f;
    return {{c.x, c.y, c.z}, {e.x, e.y, e.z}};
}

} // namespace engine
