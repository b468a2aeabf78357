#include "engine/render/ModelLibrary.h"

#include "engine/render/models/BurgerModels.h"
#include "engine/render/models/CakeModels.h"
#include "engine/render/models/FruitModels.h"
#include "engine/render/models/PropModels.h"
#include "engine/render/models/SandwichModels.h"
#include "engine/render/models/SushiModels.h"

namespace engine {

ModelLibrary& ModelLibrary::Default()
{
    static ModelLibrary library = [] {
        ModelLibrary lib;
        SandwichModels::Register(lib);
        BurgerModels::Register(lib);
        SushiModels::Register(lib);
        FruitModels::Register(lib);
        CakeModels::Register(lib);
        PropModels::Register(lib);
        return lib;
    }();
    return library;
}

void ModelLibrary::Register(const std::string& name, Builder builder)
{
    builders_[name] = std::move(builder);
    built_.erase(name);
}

const Model* ModelLibrary::Find(const std::string& name)
{
    if (auto it = built_.find(name); it != built_.end()) return it->second.get();
    auto builder = builders_.find(name);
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
