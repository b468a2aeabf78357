/*
 * Offers one static call that registers the sandwich recipes by name.
 */
#pragma once

namespace engine {
class ModelLibrary;
}

class SandwichModels {
public:
    static void Register(engine::ModelLibrary& library);
};
