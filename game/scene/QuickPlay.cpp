#include "game/scene/QuickPlay.h"
#include "engine/log/Debug.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIResultWindow.h"

void QuickPlay::Start() { StartCoroutine(IEnumPlay()); }

void QuickPlay::OnEnable()
{
    if (GUIResultWindow::inst) GUIResultWindow::inst->actionOnFinalData.Add(this, &QuickPlay::OnFinalData);
}

void QuickPlay::OnDisable()
{
    if (GUIResultWindow::inst) GUIResultWindow::inst->actionOnFinalData.Remove(this, &QuickPlay::OnFinalData);
}

engine::Routine QuickPlay::IEnumPlay()
{
    co_await engine::WaitUntil{[] { return PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd(); }};
    if (!GUIMainMenu::inst) co_return;
    GUIMainMenu::inst->PlaySong(song.empty() ? PlayerInfoManager::inst->GetLastSong() : song);
    for (int seen = 0;; ++seen) {
        co_await engine::WaitUntil{[this, seen] { return results_ > seen; }};
        int score = ScoreController::inst ? ScoreController::inst->GetFinalScore() : 0;
        engine::Debug::Log("QuickPlay: result " + std::to_string(score) + "; the song starts again");
        co_await engine::WaitForSeconds{replayDelay};
        if (MainLogic::inst) MainLogic::inst->EndGame(true);
    }
}
