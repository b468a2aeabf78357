/*
 * Declares the entry point that registers the burger models by name.
 */
#pragma once

namespace engine {
class ModelLibrary;
}

class BurgerModels {
public:
    static void Register(engine::ModelLibrary& library);
};
