#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

// Models by name, each built from its registered recipe on first use and kept. Mesh renderers
// find their model here when they are given its name, so the game registers its models before
// it builds a scene.
class ModelLibrary {
public:
    using Builder = std::function<Model()>;

    // The library mesh renderers look in (empty until models are registered).
    static ModelLibrary& Default();

    // A second recipe for a name replaces the first and forgets the model built from it.
    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    // Null for a name nobody registered.
    const Model* Find(const std::string& name);
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Builder> builders_;
    std::map<std::string, std::unique_ptr<Model>> built_;
};

} // namespace engine
