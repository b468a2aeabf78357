/*
 * Turns a script into queued input: the helpers file actions by frame through At, and the driver's
 * poll has RunDue run those that are due, just before the step applies them.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/time/Time.h"

namespace engine {

// driver_ is declared after script_, so it is destroyed first and its hook is gone before the
// script is.
ScriptedInput::ScriptedInput(Engine& engine) : driver_(engine, [this] { RunDue(); }) { }

void ScriptedInput::At(int frame, std::function<void()> action) { script_.emplace(frame, std::move(action)); }

void ScriptedInput::TouchDownAt(int frame, int fingerId, Vector2 position)
{
    At(frame, [=] { Input::QueueTouchDown(fingerId, position); });
}

void ScriptedInput::TouchUpAt(int frame, int fingerId, Vector2 position)
{
    At(frame, [=] { Input::QueueTouchUp(fingerId, position); });
}

// From x 0 to 100 over 4 frames starting at 10: down at 10, moves to 25, 50, 75 and 100 on frames
// 11 to 14, up at 15.
void ScriptedInput::DragAt(int startFrame, int fingerId, Vector2 from, Vector2 to, int frames)
{
    TouchDownAt(startFrame, fingerId, from);
    for (int i = 1; i <= frames; ++i) {
        const Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        At(startFrame + i, [=] { Input::QueueTouchMove(fingerId, p); });
    }
    TouchUpAt(startFrame + frames + 1, fingerId, to);
}

void ScriptedInput::KeyAt(int frame, KeyCode key, bool down)
{
    At(frame, [=] { Input::QueueKey(key, down); });
}

void ScriptedInput::HoldKey(int firstFrame, int lastFrame, KeyCode key)
{
    KeyAt(firstFrame, key, true);
    KeyAt(lastFrame + 1, key, false);
}

void ScriptedInput::RunDue()
{
    const int now = Time::frameCount();
    while (!script_.empty() && script_.begin()->first <= now) {
        // Taken out before it runs, since the action may add entries that change which one comes
        // first.
        auto action = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        action();
    }
}

} // namespace engine
