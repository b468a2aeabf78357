#include "game/spawn/SpawnerController.h"

void SpawnerController::Awake() { inst = this; }

void SpawnerController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void SpawnerController::HardStopSpawn() {}

void SpawnerController::Resets() {}
