#pragma once
#include "engine/scene/Vector2.h"

namespace engine {
class Transform;
}

// The pause window: "Leave the song?" with YES (leave) and NO (go on), and a cross to go on.
class PauseWindowBuilder {
public:
    // The window box, in canvas units.
    static constexpr engine::Vector2 kWindowSize{860.f, 760.f};
    static void Build(engine::Transform* canvas);
};
