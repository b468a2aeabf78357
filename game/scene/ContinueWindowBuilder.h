#pragma once

namespace engine {
class Transform;
}

// The continue offer: completion and score, the countdown ring around the video button,
// and "No thanks" under it.
class ContinueWindowBuilder {
public:
    static void Build(engine::Transform* canvas);
};
