/*
 * Steers a run from the menu to its end by calling the other controllers through their inst
 * pointers, and skips those that are absent. Awake sets up the frame rate and the services, and
 * Start then brings up player data, tutorial, menu and money display in that order. While enabled,
 * it gets its updates from UpdateManager's controller slot. Pausing is a flag plus an event;
 * ending a run resets the controllers and either returns to the menu or starts again after a
 * delay.
 */
#include "game/run/MainLogic.h"
#include "engine/input/Input.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/time/FrameRate.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/UpdateManager.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/TutorialController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/GUIStartModal.h"
#include "game/services/PushNotification.h"
#include "game/spawn/SpawnerController.h"

namespace {
// The gap between the reset at the end of a run and the start of the next one.
constexpr float kReplayDelay = 1.f;
} // namespace

void MainLogic::Awake()
{
    inst = this;
    engine::FrameRate::SetTarget(60);
    engine::FrameRate::SetVSync(false);
    PushNotification::Single()->Add();
    engine::GameAnalyticsSdk::Initialize();
    StartSocialSdk();
}

void MainLogic::OnEnable()
{
    UpdateManager::UpdateThis[FrameSlot::controller].Add(this, &MainLogic::UpdateFromManager);
}

void MainLogic::OnDisable()
{
    // Must name the same slot and method as the Add in OnEnable, or updates would go on reaching a
    // disabled object.
    UpdateManager::UpdateThis[FrameSlot::controller].Remove(this, &MainLogic::UpdateFromManager);
}

void MainLogic::OnDestroy()
{
    // A later instance may have taken over inst in its Awake; destroying this one must not clear
    // that.
    if (inst == this) inst = nullptr;
}

void MainLogic::Start()
{
    if (PlayerInfoManager::inst) PlayerInfoManager::inst->StartFromController();
    if (TutorialController::inst) TutorialController::inst->StartFromController();
    if (GUIMainMenu::inst) GUIMainMenu::inst->ReturnToMenu(false);
    currentTypeGame = TypeGame::lotOfSandwiches;
    if (GUIMoney::inst) GUIMoney::inst->StartFromController(false);
}

void MainLogic::OnApplicationPause(bool paused)
{
    // Coming back to the foreground counts as a new activation; going to the background does
    // nothing here.
    if (!paused) StartSocialSdk();
}

void MainLogic::StartSocialSdk()
{
    // Activation needs a finished initialisation, so the first time it waits for the callback.
    if (engine::SocialSdk::IsInitialized())
        engine::SocialSdk::ActivateApp();
    else
        engine::SocialSdk::Init([] { engine::SocialSdk::ActivateApp(); });
}

void MainLogic::UpdateFromManager()
{
    // A developer's shortcut: S ends the run early.
    if (engine::Input::GetKey(engine::KeyCode::S) && !isHardStopGame) HardStopGame();
}

bool MainLogic::StartPromptShowing() { return GUIStartModal::inst && GUIStartModal::inst->isFingerShow; }

void MainLogic::SetPauseOnGame(bool var, bool reverseSound)
{
    // The flag is set before the event goes out, so handlers that ask GetPauseOnGame already see
    // the new state.
    isPause = var;
    if (actionOnPause.HasHandlers()) actionOnPause.Invoke(var, reverseSound);
}

void MainLogic::HardStopGame()
{
    // Raised before the calls below, so HardStopInForce already answers true while the spawner and
    // the sound are being stopped.
    isHardStopGame = true;
    if (SpawnerController::inst) SpawnerController::inst->HardStopSpawn();
    if (SoundController::inst) SoundController::inst->SetPause(true, true);
}

void MainLogic::BeforeCalculationScore(int needFood)
{
    // The table takes its final placing before the last plate is sent to it.
    if (TableController::inst) TableController::inst->SetFinalShowTransformParams();
    if (TowerController::inst) TowerController::inst->MoveLastPlateToTable(needFood);
}

void MainLogic::EndGame(bool needReplay)
{
    // A replay skips the menu here and goes on to Replay once the controllers are reset and the
    // delay is over.
    if (!needReplay && GUIMainMenu::inst) GUIMainMenu::inst->ReturnToMenu(true);
    if (GameView::inst) GameView::inst->MoveBackgroundMenuPos();
    ResetControllers();
    if (GUIUpStars::inst) GUIUpStars::inst->StopFromController();
    if (GUIResultWindow::inst) GUIResultWindow::inst->SetActivePanelResultWindow(false, false);
    if (needReplay) engine::Tweens::NewSequence().AppendInterval(kReplayDelay).AppendCallback(&MainLogic::Replay);
}

void MainLogic::ResetControllers()
{
    if (TowerController::inst) TowerController::inst->Resets();
    if (SpawnerController::inst) SpawnerController::inst->Resets();
    if (SoundController::inst) SoundController::inst->Resets();
    if (TableController* table = TableController::inst) {
        // The starting plate is made after the table's reset, not before it.
        table->Resets();
        table->GenerationStartingPlate(false);
        table->SetDefaultTransformParams();
    }
}

void MainLogic::Replay()
{
    if (GUIMainMenu::inst) GUIMainMenu::inst->ClickBigPlay();
}

// Adds up frame times and ends once the sum exceeds the wait. The comparison is strict and the
// current frame counts at once: for 1 second in steps of 0.25, the sum is exactly 1 on the fourth
// counted frame and the routine ends on the fifth.
engine::Routine MainLogic::IEnumWaitThisSecond(float seconds)
{
    float counter = 0.f;
    for (;;) {
        // A skipped frame adds nothing but must still yield, or the loop would spin without
        // letting the pause end.
        if (isPause || StartPromptShowing()) {
            co_await engine::NextFrame{};
            continue;
        }
        counter += engine::Time::deltaTime();
        if (counter > seconds) co_return;
        co_await engine::NextFrame{};
    }
}
