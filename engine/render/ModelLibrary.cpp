/*
 * Maps names to recipes and owns the models built from them, building on the first Find and
 * returning the same pointer afterwards.
 */
#include "engine/render/ModelLibrary.h"

namespace engine {

ModelLibrary& ModelLibrary::Default()
{
    static ModelLibrary library;
    return library;
}

void ModelLibrary::Register(const std::string& name, Builder builder)
{
    builders_[name] = std::move(builder);
    // This destroys the built model, so pointers Find returned for this name must be fetched
    // again.
    built_.erase(name);
}

const Model* ModelLibrary::Find(const std::string& name)
{
    if (auto it = built_.find(name); it != built_.end()) return it->second.get();
    auto builder = builders_.find(name);
    // Names without a recipe are not cached, so a later Register still takes effect.
    if (builder == builders_.end()) return nullptr;
    auto model = std::make_unique<Model>(builder->second());
    return built_.emplace(name, std::move(model)).first->second.get();
}

std::vector<std::string> ModelLibrary::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

} // namespace engine
