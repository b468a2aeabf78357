#pragma once
#include "engine/scene/Component.h"

// Falls and spins; below `bottom` it starts again at `top`.
class Faller : public engine::Component {
public:
    float speed = 200.f;
    float spin = 90.f;
    float top = 260.f;
    float bottom = -330.f;
    void Update() override;
};
