/*
 * Registers `draw` as a render-phase frame hook for this object's lifetime; the engine must
 * outlive it, since the destructor removes the hook.
 */
#include "engine/render/RenderSystem.h"

#include "engine/Engine.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine, std::function<void()> draw) : engine_(engine)
{
    hook_ = engine.AddFrameHook(FramePhase::Render, [draw = std::move(draw)](float) {
        if (draw) draw();
    });
}

RenderSystem::~RenderSystem() { engine_.RemoveFrameHook(hook_); }

} // namespace engine
