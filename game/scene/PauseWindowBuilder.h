#pragma once

namespace engine {
class Transform;
}

// The pause window: "Leave the song?" with YES (leave) and NO (go on), and a cross to go on.
class PauseWindowBuilder {
public:
    static void Build(engine::Transform* canvas);
};
