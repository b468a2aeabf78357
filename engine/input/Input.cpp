/*
 * Collects raw input events in a queue and turns them, once a frame, into the state the game
 * polls. The Queue functions only append; BeginFrame clears last frame's one-frame flags, applies
 * the queue in order and publishes the fingers as touches. Polled values therefore stay the same
 * between BeginFrame calls. All of it lives in one static State with no locking, so queueing and
 * polling belong on one thread. Applied events can also be kept and taken out again, and ordinary
 * queueing can be closed while QueueRaw still gets through.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>

#include "engine/time/Time.h"

namespace engine {
// A touch as tracked across frames, from which the published Touch is built. lastPosition is where
// it stood when the frame began. ended stops further events from reaching it, while endReported
// marks that the end was published, so the next frame may drop it.
struct Input::Finger {
    int id = 0;
    Vector2 position, lastPosition;
    float sinceChange = 0.f;
    float reportedDelta = 0.f;
    bool began = false, ended = false, canceled = false, endReported = false;
};

namespace {
constexpr int kMouseFinger = 0;
// Buttons 0 to 7 map to one bit each, so button 2 is 4. Any other number maps to no bit: queries
// on it return false and events for it change nothing.
constexpr unsigned Bit(int button) { return button >= 0 && button < 8 ? 1u << button : 0u; }
} // namespace

// held and mouseHeld last until a release; pressed, released, mouseDown and mouseUp cover one
// frame only.
struct Input::State {
    std::vector<Raw> queue;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Vector2 mouse;
    unsigned mouseHeld = 0, mouseDown = 0, mouseUp = 0;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held, pressed, released;
    bool mouseAsTouch = true;
    bool touchSupported = false;
    int frame = 0;
    bool begun = false;
    bool keepApplied = false;
    bool closed = false;
    std::vector<Raw> applied;
};

Input::State& Input::S()
{
    static State state;
    return state;
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::touchSupported() { return S().touchSupported; }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0.f}; }
bool Input::GetKey(KeyCode key) { return S().held.test(Index(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().pressed.test(Index(key)); }
bool Input::GetKeyUp(KeyCode key) { return S().released.test(Index(key)); }
bool Input::anyKey() { return S().held.any() || S().mouseHeld != 0; }
bool Input::anyKeyDown() { return S().pressed.any() || S().mouseDown != 0; }
bool Input::mouseAsTouch() { return S().mouseAsTouch; }
void Input::SetMouseAsTouch(bool on) { S().mouseAsTouch = on; }
void Input::SetTouchSupported(bool on) { S().touchSupported = on; }

// Values out of range fall back to slot 0. Apply ignores key events for 0, so that slot is never
// set and such queries return false.
std::size_t Input::Index(KeyCode key)
{
    const int i = static_cast<int>(key);
    return i > 0 && i < static_cast<int>(KeyCode::Count) ? static_cast<std::size_t>(i) : 0;
}

Touch Input::GetTouch(int index)
{
    // An index out of range gives a default Touch instead of reading past the list.
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) { return (S().mouseHeld & Bit(button)) != 0; }
bool Input::GetMouseButtonDown(int button) { return (S().mouseDown & Bit(button)) != 0; }
bool Input::GetMouseButtonUp(int button) { return (S().mouseUp & Bit(button)) != 0; }

// The Queue functions for touches, mouse and keys all go through here, so closing the queue
// silently drops their events. QueueRaw skips the check, which lets chosen events in while the
// rest are shut out.
void Input::Push(const Raw& raw)
{
    if (!S().closed) S().queue.push_back(raw);
}
void Input::QueueRaw(const Raw& raw) { S().queue.push_back(raw); }
void Input::QueueTouchDown(int fingerId, Vector2 position) { Push({Kind::TouchDown, fingerId, position}); }
void Input::QueueTouchMove(int fingerId, Vector2 position) { Push({Kind::TouchMove, fingerId, position}); }
void Input::QueueTouchUp(int fingerId, Vector2 position, bool canceled)
{
    Push({canceled ? Kind::TouchCancel : Kind::TouchUp, fingerId, position});
}
void Input::QueueMouseMove(Vector2 position) { Push({Kind::MouseMove, 0, position}); }
void Input::QueueMouseButton(int button, bool down) { Push({down ? Kind::MouseDown : Kind::MouseUp, button, {}}); }
void Input::QueueKey(KeyCode key, bool down) { Push({down ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key), {}}); }
void Input::QueueReleaseAll() { Push({Kind::ReleaseAll, 0, {}}); }

// Switching either way discards what was kept so far, so take the events out before switching off.
void Input::KeepApplied(bool on)
{
    S().keepApplied = on;
    S().applied.clear();
}

std::vector<Input::Raw> Input::TakeApplied()
{
    std::vector<Raw> taken;
    taken.swap(S().applied);
    return taken;
}

void Input::CloseQueue(bool closed) { S().closed = closed; }

// Skips fingers that have ended: the same id can go down again while the old finger still waits to
// report its end, and the new press then gets an entry of its own.
Input::Finger* Input::FindFinger(int id)
{
    for (Finger& f : S().fingers) {
        if (f.id == id && !f.ended) return &f;
    }
    return nullptr;
}

void Input::ApplyFinger(Kind kind, int id, Vector2 position)
{
    Finger* finger = FindFinger(id);
    if (kind == Kind::TouchDown) {
        if (finger != nullptr) {
            finger->position = position; // a second "down" for a held finger is only a move
            return;
        }
        Finger added;
        added.id = id;
        // Both positions start equal, so a new finger has no movement until a later event moves
        // it.
        added.position = added.lastPosition = position;
        added.began = true;
        S().fingers.push_back(added);
        return;
    }
    if (finger == nullptr) return; // moves and ups of unknown fingers are dropped
    finger->position = position;
    if (kind == Kind::TouchUp || kind == Kind::TouchCancel) {
        finger->ended = true;
        finger->canceled = kind == Kind::TouchCancel;
    }
}

void Input::Apply(const Raw& raw)
{
    const auto key = static_cast<std::size_t>(raw.id);
    switch (raw.kind) {
    case Kind::TouchDown:
    case Kind::TouchMove:
    case Kind::TouchUp:
    case Kind::TouchCancel:
        ApplyFinger(raw.kind, raw.id, raw.position);
        break;
    case Kind::MouseMove:
        S().mouse = raw.position;
        // The mouse acts as a finger only while the left button is held; plain hovering produces
        // no touch.
        if (S().mouseAsTouch && GetMouseButton(0)) ApplyFinger(Kind::TouchMove, kMouseFinger, S().mouse);
        break;
    case Kind::MouseDown:
        S().mouseHeld |= Bit(raw.id);
        S().mouseDown |= Bit(raw.id);
        if (S().mouseAsTouch && raw.id == 0) ApplyFinger(Kind::TouchDown, kMouseFinger, S().mouse);
        break;
    case Kind::MouseUp:
        // Must come before the held bit is cleared, because the check relies on it to ignore a
        // release that had no press.
        if (S().mouseAsTouch && raw.id == 0 && GetMouseButton(0)) ApplyFinger(Kind::TouchUp, kMouseFinger, S().mouse);
        S().mouseHeld &= ~Bit(raw.id);
        S().mouseUp |= Bit(raw.id);
        break;
    // A press and release within one frame set both pressed and released and leave held clear, so
    // a quick tap is still seen by GetKeyDown and GetKeyUp.
    case Kind::KeyDown:
        if (key == 0) break;
        if (!S().held.test(key)) S().pressed.set(key); // key repeat is not a new press
        S().held.set(key);
        break;
    case Kind::KeyUp:
        if (key == 0 || !S().held.test(key)) break;
        S().held.reset(key);
        S().released.set(key);
        break;
    case Kind::ReleaseAll:
        // What is held is copied into the released flags before it is cleared, so the game sees an
        // ordinary key or button up. Fingers end as canceled, not as a normal lift.
        S().released |= S().held;
        S().held.reset();
        S().mouseUp |= S().mouseHeld;
        S().mouseHeld = 0;
        for (Finger& f : S().fingers) {
            f.ended = true;
            f.canceled = true;
        }
        break;
    }
}

void Input::BeginFrame(float deltaTime)
{
    // Two backends in one engine (the window and the bot) both end up here each frame: the second
    // call only adds its events to the frame the first one began.
    if (S().frame == Time::frameCount() && S().begun) {
        ApplyQueue();
        PublishTouches(0.f, false);
        return;
    }
    S().frame = Time::frameCount();
    S().begun = true;
    // Fingers whose end was reported last frame are gone now.
    std::erase_if(S().fingers, [](const Finger& f) { return f.endReported; });
    for (Finger& f : S().fingers) {
        // Set before the queue is applied, so the delta spans the whole frame: a finger at x 10
        // that moves to 14 and then 20 reports 10.
        f.lastPosition = f.position;
        f.began = false;
    }
    S().pressed.reset();
    S().released.reset();
    S().mouseDown = S().mouseUp = 0;
    ApplyQueue();
    PublishTouches(deltaTime, true);
}

void Input::ApplyQueue()
{
    std::vector<Raw> queue;
    // Swapped out first, which leaves the shared queue empty, so a second call in the same frame
    // applies only newer events.
    queue.swap(S().queue);
    for (const Raw& raw : queue) Apply(raw);
    if (S().keepApplied) S().applied.insert(S().applied.end(), queue.begin(), queue.end());
}

// Rebuilds the touch list from the fingers. fresh is true for the first call in a frame and false
// for a repeat, which refreshes positions and phases but must not count the frame's time twice.
void Input::PublishTouches(float deltaTime, bool fresh)
{
    S().touches.clear();
    for (Finger& f : S().fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastPosition;
        if (fresh) f.sinceChange += deltaTime;
        const bool moved = t.deltaPosition.x != 0.f || t.deltaPosition.y != 0.f;
        // began wins over ended, and endReported stays false here, so the finger survives into the
        // next frame, where began is cleared and the end is published.
        if (f.began) {
            // A finger lifted in the frame it touched down shows as begun; its end follows next frame.
            t.phase = TouchPhase::Began;
            if (fresh) f.sinceChange = 0.f;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.endReported = true;
        } else {
            t.phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        // The time since the finger last moved, taken before the reset below. At 0.02 s a frame, a
        // finger still for two frames that moves in the third reports 0.02, 0.04 and 0.06, then
        // starts again from 0. A repeat call reuses the stored value.
        if (fresh) f.reportedDelta = f.sinceChange;
        t.deltaTime = f.reportedDelta;
        if (fresh && moved) f.sinceChange = 0.f;
        S().touches.push_back(t);
    }
}

// Drops queued events, fingers, and held keys and buttons without reporting any release. begun
// goes back to false, so the next BeginFrame starts a full frame even if the frame count has not
// changed.
void Input::Reset()
{
    // A recording or a replay goes on across a new driver: its switches stay.
    State fresh;
    fresh.mouseAsTouch = S().mouseAsTouch;
    fresh.touchSupported = S().touchSupported;
    fresh.keepApplied = S().keepApplied;
    fresh.closed = S().closed;
    // Moved out before the state is overwritten, so events not yet taken survive the reset.
    fresh.applied = std::move(S().applied);
    S() = std::move(fresh);
}

} // namespace engine
