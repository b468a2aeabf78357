#pragma once
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class Model;

// Draws one procedural model from the model library, tinted by `color`.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(const std::string& modelName) { SetModel(modelName); }

    // False (and nothing drawn) for a name the library does not know; the error is logged.
    bool SetModel(const std::string& modelName);
    void SetModel(const Model* model) { model_ = model; }
    const Model* model() const { return model_; }

    LocalBounds localBounds() const override;

private:
    const Model* model_ = nullptr;
};

} // namespace engine
