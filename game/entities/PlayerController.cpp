#include "game/entities/PlayerController.h"
#include "engine/log/Debug.h"
#include "engine/scene/Ref.h"
#include "game/core/GP.h"
#include "game/core/MainLogic.h"
#include "game/entities/EntityLinks.h"

void PlayerController::Awake() { inst = this; }

void PlayerController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void PlayerController::Resets() { currentLife = GP::countLifeToDie; }

void PlayerController::TowerAddFood() { EntityLinks::SetCurrentScore(true); }

void PlayerController::TowerTochedFork()
{
    --currentLife;
    if (GP::testOneSanswich) {
        currentLife = 10;
    } else if (currentLife <= 0) {
        engine::Debug::Log("currentForkToDie <= 0");
        if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(true, true);
        engine::Ref<PlayerController> self = this;
        EntityLinks::ShowInterstitialAd([self](bool status) {
            if (self) self->EndAds(status);
        });
        return;
    }
    EntityLinks::StopCoroWaitMoveSandwiches();
    if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(true, true);
    EntityLinks::PlayerIsDeath();
}

void PlayerController::EndAds(bool /*status*/)
{
    if (MainLogic::inst) {
        MainLogic::inst->SetPauseOnGame(false, true);
        MainLogic::inst->HardStopGame();
    }
}
