#pragma once

namespace engine {
class Transform;
}

// The start prompt: the caption, the finger that swings left and right, and the arrows that
// fly outwards from under it (from a pool of their own).
class StartPromptBuilder {
public:
    static void Build(engine::Transform* canvas);
};
