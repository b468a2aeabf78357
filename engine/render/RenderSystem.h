#pragma once
#include <functional>

namespace engine {

class Engine;

// Hooks the optional `draw` (the desktop window's drawing) into the frame's render step, after
// the frame has worked out what is in view.
class RenderSystem {
public:
    explicit RenderSystem(Engine& engine, std::function<void()> draw = {});
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

private:
    Engine& engine_;
    int hook_ = 0;
};

} // namespace engine
