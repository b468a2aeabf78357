/*
 * Declares a single static function, which registers into a given ModelLibrary.
 */
#pragma once

namespace engine {

class ModelLibrary;

class SushiModels {
public:
    static void Register(ModelLibrary& library);
};

} // namespace engine
