#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

// Every model the game can show, by name; each is built on first use and kept.
// Names are the entity kinds ("sndwBread", "fork", ...) plus the props ("plate", "table", "tree").
class ModelLibrary {
public:
    using Builder = std::function<Model()>;

    // The library with all of the game's food and props registered.
    static ModelLibrary& Default();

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
