#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"

namespace engine {

// The headless input backend: tests and the bot schedule what the player does, frame by frame.
// Frames are counted as Time::frameCount() during the frame the action applies to.
class ScriptedInput {
public:
    explicit ScriptedInput(Engine& engine);

    // Runs `action` (usually Input::Queue... calls) at the input step of `frame`.
    void At(int frame, std::function<void()> action);
    void TouchDownAt(int frame, int fingerId, Vector2 position);
    void TouchUpAt(int frame, int fingerId, Vector2 position);
    // Presses at `from` on `startFrame`, moves in equal steps to reach `to` after `frames` frames,
    // and lifts on the frame after that.
    void DragAt(int startFrame, int fingerId, Vector2 from, Vector2 to, int frames);
    void KeyAt(int frame, KeyCode key, bool down);
    // The same press on each frame in [firstFrame, lastFrame] is one hold: down at the first, up after the last.
    void HoldKey(int firstFrame, int lastFrame, KeyCode key);

    std::size_t pending() const { return script_.size(); }

private:
    void RunDue();

    std::multimap<int, std::function<void()>> script_;
    InputDriver driver_;
};

} // namespace engine
