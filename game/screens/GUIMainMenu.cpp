#include "game/screens/GUIMainMenu.h"
#include "engine/log/Debug.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/PlayableSong.h"
#include "game/spawn/SpawnerController.h"

void GUIMainMenu::Awake() { inst = this; }

void GUIMainMenu::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIMainMenu::ReturnToMenu(bool withAnim) { (void)withAnim; }

void GUIMainMenu::ClickBigPlay()
{
    lastDownloadTrackName.clear();
    if (!PlayerInfoManager::inst) {
        engine::Debug::LogError("GUIMainMenu: no player data to take the last song from");
        return;
    }
    lastNameSong = PlayerInfoManager::inst->GetLastSong();
    PlaySong(lastNameSong);
}

void GUIMainMenu::PlaySong(const std::string& id)
{
    if (const std::string why = PlayableSong::WhyNot(id); !why.empty()) {
        engine::Debug::LogError("GUIMainMenu: " + why);
        return;
    }
    if (auto* entry = PlayerInfoManager::inst ? PlayerInfoManager::inst->GetOnePlateTrackInfo(id) : nullptr) {
        if (TableController::inst) TableController::inst->SetTreeByTheme(entry->typeTheme);
    }
    if (SoundController::inst) SoundController::inst->StartFromController(id);
    if (PlayerInfoManager::inst) PlayerInfoManager::inst->SetLastSong(id);
    StartPlayThisSong();
}

void GUIMainMenu::StartPlayThisSong()
{
    if (MainLogic::inst) MainLogic::inst->isHardStopGame = false;
    if (SpawnerController::inst) SpawnerController::inst->StartFromController();
    if (GUIStartModal::inst) GUIStartModal::inst->StartFromController(true, false);
    if (GameView::inst) GameView::inst->MoveBackgroundGamePos();
    if (TowerController::inst) TowerController::inst->StartFromController();
    if (TableController::inst) TableController::inst->StartFromController();
    if (GUIUpStars::inst) GUIUpStars::inst->StartFromController();
    if (PlayerController::inst) PlayerController::inst->Resets();
    if (ScoreController::inst) ScoreController::inst->Resets();
    if (MainLogic::inst) MainLogic::inst->isPlayGame = true;
}
