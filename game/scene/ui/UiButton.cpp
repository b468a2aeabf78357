/*
 * Adds a shrink and a click sound to the engine's button. A press stores the resting scale and
 * sets `shrunk_`; lifting the finger or disabling the button ends in Release, which acts only
 * while that flag is set.
 */
#include "game/scene/ui/UiButton.h"

#include "engine/scene/Transform.h"
#include "game/music/SoundController.h"

UiButton::UiButton() { pressedColor = {kPressedShade, kPressedShade, kPressedShade, 1.f}; }

void UiButton::OnPointerDown(engine::PointerEventData& data)
{
    engine::Button::OnPointerDown(data);
    // A second press while shrunk must not store the reduced scale as the resting one, or a scale
    // of 1 would go to 0.95 and then 0.9025.
    if (!pressed() || shrunk_) return;
    restScale_ = transform()->localScale();
    transform()->SetLocalScale(restScale_ * kPressedScale);
    shrunk_ = true;
}

void UiButton::OnPointerUp(engine::PointerEventData& data)
{
    engine::Button::OnPointerUp(data);
    Release();
}

void UiButton::OnPointerClick(engine::PointerEventData& data)
{
    // Tested before the sound, so a button that cannot be used stays silent.
    if (!IsInteractable()) return;
    if (SoundController::inst != nullptr) SoundController::inst->PlaySound(SoundsList::Button, kClickVolume);
    engine::Button::OnPointerClick(data);
}

// A button hidden while held may get no pointer-up, so its scale is restored here.
void UiButton::OnDisable()
{
    engine::Button::OnDisable();
    Release();
}

void UiButton::Release()
{
    if (!shrunk_) return;
    transform()->SetLocalScale(restScale_);
    shrunk_ = false;
}
