/*
 * Resets the shared input state at both ends of a driver's life.
 */
#include "engine/input/InputDriver.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace engine {

InputDriver::InputDriver(Engine& engine, std::function<void()> poll) : engine_(engine)
{
    Input::Reset();
    hook_ = engine.AddFrameHook(FramePhase::Input, [poll = std::move(poll)](float) {
        // Polling comes first, so events the backend queues here take effect in this same frame.
        if (poll) poll();
        Input::BeginFrame(Time::unscaledDeltaTime());
    });
}

InputDriver::~InputDriver()
{
    engine_.RemoveFrameHook(hook_);
    Input::Reset();
}

} // namespace engine
