/*
 * Plays the button sound at volume 0.7, or nothing without a SoundController instance.
 */
#include "game/music/SoundOnButton.h"

#include "game/music/SoundController.h"

void SoundOnButton::OnPointerUp(engine::PointerEventData& /*data*/)
{
    if (SoundController::inst != nullptr) {
        SoundController::inst->PlaySound(SoundsList::Button, 0.7f);
    }
}
