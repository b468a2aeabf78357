#pragma once

namespace engine {
class Transform;
}

// The screen-space interface of the main scene: the canvas, the event system that
// turns touches into button presses, and the final show's "tap" prompt.
class UiBuilder {
public:
    static engine::Transform* BuildCanvas();
    static void BuildTapPrompt(engine::Transform* canvas);
    // The run's top bar: three progress lines with a star at each end, the score and the pause button.
    static void BuildStarBar(engine::Transform* canvas);
};
