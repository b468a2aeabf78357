#pragma once
#include <functional>

namespace engine {

class Engine;

// Hooks the world's renderers into the frame's render step: visibility callbacks every frame
// (also headless), then the optional `draw` (the desktop window's drawing).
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
