/*
 * Moves the plate with the player's touch and lowers it as pieces are added. Touch events only
 * store lastTouch; the managed update applies it during play and then lets the pieces above adjust
 * through SetNewPosition. AddToPlate and ClearPlate change just the target depth downDeltaY, which
 * Sink approaches a little each frame, while Resets puts the depth back at once.
 */
#include "game/entities/Plate.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GP.h"
#include "game/core/UpdateManager.h"
#include "game/entities/TowerController.h"
#include "game/play/TouchController.h"
#include "game/run/MainLogic.h"
#include "game/screens/CurrentTheme.h"
#include <algorithm>
#include <cmath>

using engine::Vector3;

void Plate::Start()
{
    downDeltaY = currentDownDeltaY = 0.f;
    lastTouch = GP::defaultPosV3Plate;
    if (boxCollider) defaultScale = boxCollider->transform()->localScale();
    // Read before the plate is moved to its play position below; Resets returns to this one.
    defaultPosition = transform()->position();
    if (TowerController* tower = TowerController::inst) {
        tower->plate = this;
        iTouchedTower = true;
        tower->AddFoodToTower(this, true);
    }
    transform()->SetLocalPosition(GP::defaultPosV3Plate);
    if (TouchController::inst) {
        TouchController::inst->actionTouchV3.Add(this, &Plate::SetNewPositionPlate);
        listensToTouch_ = true;
    }
    finalPosition_ = Vector3::zero();
}

void Plate::OnEnable() { UpdateManager::UpdateThis[FrameSlot::plate].Add(this, &Plate::UpdateFromManager); }

void Plate::OnDisable() { UpdateManager::UpdateThis[FrameSlot::plate].Remove(this, &Plate::UpdateFromManager); }

void Plate::OnDestroy()
{
    if (listensToTouch_ && TouchController::inst)
        TouchController::inst->actionTouchV3.Remove(this, &Plate::SetNewPositionPlate);
}

void Plate::SetNewPositionPlate(Vector3 position)
{
    if (!isPause) lastTouch = position;
}

void Plate::UpdateFromManager()
{
    if (isPause || !MainLogic::inst || !MainLogic::inst->isPlayGame) return;
    Sink(engine::Time::deltaTime());
    Vector3 pos = transform()->position();
    // Measured before the move, since afterwards the difference would be gone; the stack above is
    // told only of sideways movement.
    float c = lastTouch.x - pos.x;
    finalPosition_ = {lastTouch.x, GP::defaultPosV3Plate.y + currentDownDeltaY, pos.z};
    transform()->SetPosition(finalPosition_);
    if (upFood && std::fabs(c) > GP::floatZero) upFood->SetNewPosition();
}

void Plate::Sink(float dt)
{
    if (std::fabs(downDeltaY - currentDownDeltaY) <= GP::floatZero) return;
    // Sinks at 30 units a second and rises at 120; max and min stop it exactly at the target.
    if (downDeltaY < currentDownDeltaY)
        currentDownDeltaY = std::max(downDeltaY, currentDownDeltaY - 30.f * dt);
    else
        currentDownDeltaY = std::min(downDeltaY, currentDownDeltaY + 120.f * dt);
}

void Plate::AddToPlate()
{
    int32_t before = countEntityOnPlate++;
    // The first piece lowers nothing, and the half height is a whole number: with a height of 7,
    // the third piece gives -(7 / 2 * 2) = -6.
    downDeltaY = -static_cast<float>(static_cast<int32_t>(CurrentTheme::heightFood()) / 2 * before);
}

void Plate::ClearPlate()
{
    // currentDownDeltaY is left alone, so the plate glides back up instead of jumping.
    downDeltaY = 0.f;
    countEntityOnPlate = 0;
}

void Plate::ResetColliders()
{
    if (boxCollider) {
        boxCollider->transform()->SetLocalScale(defaultScale);
        boxCollider->transform()->SetLocalPosition(Vector3::zero());
    }
    if (inclinedCollider) inclinedCollider->SetLocalPosition(Vector3::zero());
}

void Plate::Resets()
{
    countEntityOnPlate = 0;
    downDeltaY = currentDownDeltaY = 0.f;
    transform()->SetPosition(defaultPosition);
    ResetColliders();
}

void Plate::SetViewEntity(bool visible)
{
    if (view) view->gameObject()->SetActive(visible);
}
