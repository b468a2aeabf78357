#pragma once

namespace engine {
class ModelLibrary;
}

// The plate, the fork, the table and the trees round the scene.
class PropModels {
public:
    static void Register(engine::ModelLibrary& library);
};
