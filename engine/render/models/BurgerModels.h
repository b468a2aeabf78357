/*
 * Declares one static function that registers into a caller's ModelLibrary.
 */
#pragma once

namespace engine {

class ModelLibrary;

class BurgerModels {
public:
    static void Register(ModelLibrary& library);
};

} // namespace engine
