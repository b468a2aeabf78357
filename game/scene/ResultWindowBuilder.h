#pragma once
#include "engine/scene/Vector2.h"

namespace engine {
class Transform;
}

// The result window: the song, its stars, the best-score line, the score, the money with the
// video bonus beside it, the suggestion card, and MENU and REPLAY.
class ResultWindowBuilder {
public:
    // The window box, in canvas units.
    static constexpr engine::Vector2 kWindowSize{940.f, 1480.f};
    static void Build(engine::Transform* canvas);
};
