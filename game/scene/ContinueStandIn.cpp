/*
 * Clears the falling food before lifting the pause, so the resumed run starts without it.
 */
#include "game/scene/ContinueStandIn.h"
#include "game/core/MainLogic.h"
#include "game/spawn/SpawnerController.h"

void ContinueStandIn::Offer()
{
    if (SpawnerController::inst) SpawnerController::inst->ClearFlyFood();
    if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(false, true);
}
