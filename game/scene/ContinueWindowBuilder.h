#pragma once
#include "engine/scene/Vector2.h"

namespace engine {
class Transform;
}

// The continue offer: completion and score, the countdown ring around the video button,
// and "No thanks" under it.
class ContinueWindowBuilder {
public:
    // The window box, in canvas units.
    static constexpr engine::Vector2 kWindowSize{900.f, 1180.f};
    static void Build(engine::Transform* canvas);
};
