#include "game/play/ControlManager.h"
#include "engine/input/Input.h"
#include "game/core/SafetyAction.h"
#include "game/core/UpdateManager.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {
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
    _cacheVector = Vector2::zero();
    UpdateManager::UpdateThis.Add(this, &ControlManager::UpdateFromManager);
}

void ControlManager::OnDestroy()
{
    UpdateManager::UpdateThis.Remove(this, &ControlManager::UpdateFromManager);
    IsSwipe.Clear();
    IsTouch.Clear();
    IsMove.Clear();
    MonoSingleton::OnDestroy();
}

void ControlManager::UpdateFromManager()
{
    if (!Enable) {
        firstPressPos = Vector2::zero();
        return;
    }
    bool touching = Input::touchCount() > 0;
    if (touching) {
        _cacheVector = Input::GetTouch(0).position;
        SafetyAction::SafeInvoke(IsMove, _cacheVector);
        SwipeStep();
    }
    if (_isTouch) {
        if (!touching) {
            _isTouch = false;
            SafetyAction::SafeInvoke(IsTouch, _cacheVector, false);
        }
        if (_isTouch) return;
    }
    if (touching) {
        _isTouch = true;
        SafetyAction::SafeInvoke(IsTouch, _cacheVector, true);
    }
}

void ControlManager::SwipeStep()
{
    engine::Touch touch = Input::GetTouch(0);
    switch (touch.phase) {
    case TouchPhase::Began:
        firstPressPos = PointerPosition();
        _cacheVector = firstPressPos;
        break;
    case TouchPhase::Moved:
        _delta = touch.deltaTime > 0.f ? touch.deltaPosition / touch.deltaTime : Vector2::zero();
        _cacheVector = touch.position;
        secondPressPos = touch.position;
        CheckSwipe();
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        _lastSwipe = ControlAction::tap;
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
    _normalSwipe = length > 0.f ? currentSwipe / length : Vector2::zero();
    const float far = SensetiveSwipe, fast = SensetiveSwipeDelta;
    if ((currentSwipe.y > far || _delta.y > fast) && Sideways(_normalSwipe.x)) Publish(ControlAction::upSwipe);
    else if ((currentSwipe.y < -far || _delta.y < -fast) && Sideways(_normalSwipe.x)) Publish(ControlAction::downSwipe);
    else if ((currentSwipe.x < -far || _delta.x < -fast) && Sideways(_normalSwipe.y)) Publish(ControlAction::leftSwipe);
    else if ((currentSwipe.x > far || _delta.x > fast) && Sideways(_normalSwipe.y)) Publish(ControlAction::rightSwipe);
}

void ControlManager::Publish(ControlAction action)
{
    firstPressPos = PointerPosition();
    if (!Enable) return;
    if (action != _lastSwipe) SafetyAction::SafeInvoke(IsSwipe, action);
    _lastSwipe = action;
}
