/*
 * Turns touch 0 into press, release, move and swipe events, driven by the update manager's input
 * slot, which Start joins and OnDestroy leaves. UpdateFromManager reports the position, lets
 * SwipeStep follow the touch phase, then compares the touch with isTouch_ to find a press or
 * release. CheckSwipe measures from firstPressPos and Publish moves that point, so one drag can
 * yield several swipes.
 */
#include "game/play/ControlManager.h"
#include "engine/input/Input.h"
#include "game/core/SafetyAction.h"
#include "game/core/UpdateManager.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {
// Takes one component of a unit vector and tells whether the direction lies within 30 degrees of
// the other axis. A drag of (50, 130) has x = 0.36 after normalising, so it counts as vertical.
bool Sideways(float v) { return v > -0.5f && v < 0.5f; }
} // namespace

Vector2 ControlManager::PointerPosition()
{
    // On a phone the pointer is the first finger; on the desktop it is the mouse.
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    auto m = Input::mousePosition();
    return {m.x, m.y};
}

void ControlManager::ResetControl() { firstPressPos = PointerPosition(); }

void ControlManager::Start()
{
    cacheVector_ = Vector2::zero();
    UpdateManager::UpdateThis[FrameSlot::input].Add(this, &ControlManager::UpdateFromManager);
}

void ControlManager::OnDestroy()
{
    UpdateManager::UpdateThis[FrameSlot::input].Remove(this, &ControlManager::UpdateFromManager);
    IsSwipe.Clear();
    IsTouch.Clear();
    IsMove.Clear();
    MonoSingleton::OnDestroy();
}

void ControlManager::UpdateFromManager()
{
    if (!Enable) {
        // A zero start makes CheckSwipe return early, so a finger held down while this was off
        // cannot swipe until Began or ResetControl sets a new start.
        firstPressPos = Vector2::zero();
        return;
    }
    bool touching = Input::touchCount() > 0;
    if (touching) {
        cacheVector_ = Input::GetTouch(0).position;
        SafetyAction::SafeInvoke(IsMove, cacheVector_);
        SwipeStep();
    }
    if (isTouch_) {
        if (!touching) {
            isTouch_ = false;
            // With no finger left to ask, the release carries the last stored touch position.
            SafetyAction::SafeInvoke(IsTouch, cacheVector_, false);
        }
        if (isTouch_) return;
    }
    if (touching) {
        isTouch_ = true;
        SafetyAction::SafeInvoke(IsTouch, cacheVector_, true);
    }
}

void ControlManager::SwipeStep()
{
    engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
    case TouchPhase::Began:
        firstPressPos = PointerPosition();
        cacheVector_ = firstPressPos;
        break;
    case TouchPhase::Moved:
        // Speed per second, so a short flick also counts: 10 units in 0.02 s is 500, above the
        // default 450.
        delta_ = touch.deltaTime > 0.f ? touch.deltaPosition / touch.deltaTime : Vector2::zero();
        cacheVector_ = touch.position;
        secondPressPos = touch.position;
        CheckSwipe();
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        lastSwipe_ = ControlAction::tap;
        break;
    case TouchPhase::Stationary:
        break;
    }
}

void ControlManager::CheckSwipe()
{
    if (firstPressPos == Vector2::zero()) return;
    currentSwipe = secondPressPos - firstPressPos;
    float length = currentSwipe.magnitude();
    normalSwipe_ = length > 0.f ? currentSwipe / length : Vector2::zero();
    const float far = SensetiveSwipe, fast = SensetiveSwipeDelta;
    if ((currentSwipe.y > far || delta_.y > fast) && Sideways(normalSwipe_.x))
        Publish(ControlAction::upSwipe);
    else if ((currentSwipe.y < -far || delta_.y < -fast) && Sideways(normalSwipe_.x))
        Publish(ControlAction::downSwipe);
    else if ((currentSwipe.x < -far || delta_.x < -fast) && Sideways(normalSwipe_.y))
        Publish(ControlAction::leftSwipe);
    else if ((currentSwipe.x > far || delta_.x > fast) && Sideways(normalSwipe_.y))
        Publish(ControlAction::rightSwipe);
}

void ControlManager::Publish(ControlAction action)
{
    firstPressPos = PointerPosition();
    if (!Enable) return;
    // A repeat of the same direction stays silent until the touch ends and lastSwipe_ returns to
    // tap. Listeners run before lastSwipe_ is updated.
    if (action != lastSwipe_) SafetyAction::SafeInvoke(IsSwipe, action);
    lastSwipe_ = action;
}
