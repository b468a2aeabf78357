#pragma once
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

namespace engine {

// One coloured piece of a model (a crust, a seed, a tine).
struct ModelPart {
    MeshData mesh;
    glm::vec4 color{1.f};
};

// A procedural model: several coloured parts in the model's own space (y up, centred on the origin).
class Model {
public:
    explicit Model(std::string name = {}) : name_(std::move(name)) { }

    void Add(const MeshData& mesh, const glm::vec4& color, const glm::mat4& at = glm::mat4(1.f));

    const std::string& name() const { return name_; }
    const std::vector<ModelPart>& parts() const { return parts_; }
    // Kept up to date by Add: visibility tests ask for it every frame.
    MeshBounds bounds() const { return bounds_; }

private:
    std::string name_;
    std::vector<ModelPart> parts_;
    MeshBounds bounds_;
};

} // namespace engine
