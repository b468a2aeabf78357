/*
 * Passes finger moves on as world positions while control is enabled and a finger is down. OnTouch
 * keeps the down state that OnMove checks, and both are hooked to ControlManager from Awake to
 * OnDestroy.
 */
#include "game/play/TouchController.h"
#include "engine/render/Screen.h"
#include "game/play/Constant.h"
#include "game/play/ControlManager.h"

void TouchController::Awake()
{
    inst = this;
    touchVector_ = engine::Vector3::zero();
    ControlManager::IsMove.Add(this, &TouchController::OnMove);
    ControlManager::IsTouch.Add(this, &TouchController::OnTouch);
}

void TouchController::OnDestroy()
{
    ControlManager::IsMove.Remove(this, &TouchController::OnMove);
    ControlManager::IsTouch.Remove(this, &TouchController::OnTouch);
    if (inst == this) inst = nullptr;
}

void TouchController::OnTouch(engine::Vector2, bool down) { canUseDrag = down; }

void TouchController::OnMove(engine::Vector2 position)
{
    if (!enable_ || !canUseDrag) return;
    // On a screen 1000 high with the factor at 0.9, moves above y = 900 are dropped.
    if (position.y > steerHeightFactor * static_cast<float>(engine::Screen::height())) return;
    engine::Camera* camera = Constant::GetMainCamera();
    if (!camera) return;
    engine::Vector3 world = camera->ScreenToWorldPoint({position.x, position.y, distanceToPlayPlane});
    // Kept before z is cleared, so touchVector() can differ in z from what the handlers get.
    touchVector_ = world;
    if (!actionTouchV3.HasHandlers()) return;
    world.z = 0.f;
    actionTouchV3.Invoke(world);
}
