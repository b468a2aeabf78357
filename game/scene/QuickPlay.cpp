#include "game/scene/QuickPlay.h"
#include "engine/log/Debug.h"
#include "game/core/MainLogic.h"
#include "game/entities/EntityLinks.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/GUIMainMenu.h"

void QuickPlay::Start() { StartCoroutine(IEnumPlay()); }

engine::Routine QuickPlay::IEnumPlay()
{
    co_await engine::WaitUntil{[] { return PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd(); }};
    auto show = EntityLinks::setFinalData;
    engine::Ref<QuickPlay> self = this;
    EntityLinks::setFinalData = [self, show] {
        if (self) ++self->results_;
        if (show) show();
    };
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
