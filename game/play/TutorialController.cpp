/*
 * Pauses a run and brings the start prompt back when no finger is held, as long as the tutorial is
 * on. StartFromController decides that from the player data; UpdateFromManager then looks at the
 * run in the input slot while the component is enabled. Only the first run it sees is covered:
 * when that run stops, the tutorial switches itself off.
 */
#include "game/play/TutorialController.h"
#include "engine/input/Input.h"
#include "game/core/UpdateManager.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUIStartModal.h"
#include "game/spawn/SpawnerController.h"

void TutorialController::Awake() { inst = this; }

void TutorialController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void TutorialController::OnEnable()
{
    UpdateManager::UpdateThis[FrameSlot::input].Add(this, &TutorialController::UpdateFromManager);
}

void TutorialController::OnDisable()
{
    UpdateManager::UpdateThis[FrameSlot::input].Remove(this, &TutorialController::UpdateFromManager);
}

void TutorialController::StartFromController()
{
    PlayerInfoManager* player = PlayerInfoManager::inst;
    // The need is read before the tutorial is marked as ended; the other way round it could
    // already read as done.
    needShowTutorial = player && player->NeedTutorial();
    if (player) player->SetEndTutorial();
}

void TutorialController::ClearTutorKey()
{
    if (PlayerInfoManager::inst) PlayerInfoManager::inst->ClearTutorKey();
}

bool TutorialController::FingerHeld()
{
    // A finger, or the held mouse button where there is no touch screen (as the start prompt counts them).
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

void TutorialController::UpdateFromManager()
{
    if (!needShowTutorial) return;
    const bool playing = MainLogic::inst && MainLogic::inst->isPlayGame;
    if (playing) {
        flagFirstRunGame = true;
    } else {
        // Not playing before the first run keeps the tutorial waiting; not playing after it ends
        // the tutorial.
        if (flagFirstRunGame) needShowTutorial = false;
        return;
    }
    // With the prompt already up, a lifted finger is expected; without this check NotHaveFinger
    // would run again at each update.
    const bool prompt = GUIStartModal::inst && GUIStartModal::inst->isFingerShow;
    const bool offer = GUIContinueModal::inst && GUIContinueModal::inst->isShow;
    // The pause window has its own way back into the run.
    if (prompt || offer || GUIModalPause::Shown() || FingerHeld()) return;
    NotHaveFinger();
}

void TutorialController::NotHaveFinger()
{
    if (SpawnerController::inst && SpawnerController::inst->spawnerStrategy)
        SpawnerController::inst->spawnerStrategy->StopCoroWaitMoveSandwiches();
    if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(true, true);
    if (GUIStartModal::inst) GUIStartModal::inst->StartFromController(false, false);
}
