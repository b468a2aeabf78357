#include "game/music/SoundOnButton.h"

#include "game/music/SoundController.h"

void SoundOnButton::OnPointerUp()
{
    if (SoundController::inst != nullptr) {
        SoundController::inst->PlaySound(SoundsList::Button, 0.7f);
    }
}
