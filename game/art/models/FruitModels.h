/*
 * Declares the entry point that registers the fruit models by name.
 */
#pragma once

namespace engine {
class ModelLibrary;
}

class FruitModels {
public:
    static void Register(engine::ModelLibrary& library);
};
