#pragma once

namespace engine {
class Transform;
}

// The run's top bar (the HUD): three progress lines with a star at the end of each, the
// counting score on the left and the pause button on the right, hung from the top edge.
class StarBarBuilder {
public:
    static void Build(engine::Transform* canvas);
};
