#pragma once

namespace engine {
class Transform;
}

// The result window: the song, its stars, the best-score line, the score, the money with the
// video bonus beside it, the suggestion card, and MENU and REPLAY.
class ResultWindowBuilder {
public:
    static void Build(engine::Transform* canvas);
};
