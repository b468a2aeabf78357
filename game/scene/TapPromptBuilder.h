#pragma once

namespace engine {
class Transform;
}

// The final show's prompt: a big "TAP!" over an invisible tap area below the middle of the
// screen; a tap starts the eating sweep (the scene view shows and hides it).
class TapPromptBuilder {
public:
    static void Build(engine::Transform* canvas);
};
