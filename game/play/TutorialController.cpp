#include "game/play/TutorialController.h"

void TutorialController::Awake() { inst = this; }

void TutorialController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void TutorialController::StartFromController() { }
