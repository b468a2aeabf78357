/*
 * Counts the lives down on each fork hit and then takes one of two paths. While lives remain, the
 * run pauses and the continue window is told of the hit; with none left, the run pauses for an
 * interstitial, and EndAds, called through VideoStatusAction, lifts the pause and stops the game.
 * Resets fills currentLife, so it has to run before the first hit is counted.
 */
#include "game/entities/PlayerController.h"
#include "engine/log/Debug.h"
#include "game/ads/AdsController.h"
#include "game/core/GP.h"
#include "game/play/ScoreController.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIContinueModal.h"
#include "game/spawn/SpawnerController.h"

void PlayerController::Awake() { inst = this; }

void PlayerController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void PlayerController::Resets() { currentLife = GP::countLifeToDie; }

void PlayerController::TowerAddFood()
{
    if (ScoreController::inst) ScoreController::inst->SetCurrentScore(true);
}

void PlayerController::TowerTochedFork()
{
    --currentLife;
    if (GP::testOneSanswich) {
        currentLife = 10;
    } else if (currentLife <= 0) {
        engine::Debug::Log("currentForkToDie <= 0");
        if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(true, true);
        AdsController* ads = AdsController::Instance();
        // Subscribed before the ad is requested, so an answer given during that call is still
        // heard. EndAds removes the subscription again, which keeps a later ad from ending another
        // run.
        ads->VideoStatusAction.Add(this, &PlayerController::EndAds);
        ads->ShowInterstitialAd();
        return;
    }
    if (auto* strategy = SpawnerController::Strategy()) strategy->StopCoroWaitMoveSandwiches();
    if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(true, true);
    if (GUIContinueModal::inst) GUIContinueModal::inst->PlayerIsDeath();
}

void PlayerController::EndAds(bool /*status*/)
{
    AdsController::Instance()->VideoStatusAction.Remove(this, &PlayerController::EndAds);
    if (MainLogic::inst) {
        MainLogic::inst->SetPauseOnGame(false, true);
        MainLogic::inst->HardStopGame();
    }
}
