/*
 * Declares the entry point that registers the cake models by name.
 */
#pragma once

namespace engine {
class ModelLibrary;
}

class CakeModels {
public:
    static void Register(engine::ModelLibrary& library);
};
