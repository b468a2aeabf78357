/*
 * Offers one static call that registers the sushi recipes by name.
 */
#pragma once

namespace engine {
class ModelLibrary;
}

class SushiModels {
public:
    static void Register(engine::ModelLibrary& library);
};
