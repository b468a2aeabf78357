#pragma once
#include <cstdint>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Vector3.h"

namespace engine {

// What the player does this frame: touches, mouse and keys. Backends (the desktop window or a
// test script) queue raw events at any time; they take effect together at the frame's input step,
// so a whole frame sees one consistent state.
class Input {
public:
    // ---- reading (game side) ----
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    // A key or mouse button went down this frame.
    static bool anyKeyDown();

    // The left mouse button also drives touch 0 (on by default; the game steers with touches).
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);
    static void SetTouchSupported(bool on);

    // ---- feeding (backend side) ----
    static void QueueTouchDown(int fingerId, Vector2 position);
    static void QueueTouchMove(int fingerId, Vector2 position);
    static void QueueTouchUp(int fingerId, Vector2 position, bool canceled = false);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down);
    static void QueueKey(KeyCode key, bool down);
    // Everything held is let go (the window lost focus, the app was paused).
    static void QueueReleaseAll();

    // Applies the queued events; called once per frame at the input step.
    static void BeginFrame(float deltaTime);
    static void Reset();

    // ---- recording and replay ----
    enum class Kind : std::uint8_t {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseDown,
        MouseUp,
        KeyDown,
        KeyUp,
        ReleaseAll
    };
    // One event as a backend queued it: `id` is the finger, the mouse button or the key.
    struct Raw {
        Kind kind = Kind::TouchDown;
        int id = 0;
        Vector2 position;
    };
    static void QueueRaw(const Raw& raw);
    // While kept, every applied event is also put aside, in order, until taken.
    static void KeepApplied(bool on);
    static std::vector<Raw> TakeApplied();
    // While closed, only QueueRaw reaches the input: a replay's touches are its recording's alone.
    static void CloseQueue(bool closed);

private:
    static void Push(const Raw& raw);
    static void ApplyQueue();
    struct Finger;
    struct State;
    static State& S();
    static std::size_t Index(KeyCode key);
    static void Apply(const Raw& raw);
    static void ApplyFinger(Kind kind, int id, Vector2 position);
    static Finger* FindFinger(int id);
    static void PublishTouches(float deltaTime, bool fresh);
};

} // namespace engine
