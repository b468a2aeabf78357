/*
 * Plays one chosen song over and over without input. Start launches a coroutine that waits for the
 * song list, fetches the song if needed, starts it through the main menu and then loops. The
 * result window's event raises a counter, and the loop waits on that counter before it replays.
 */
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

engine::Routine QuickPlay::IEnumDownload()
{
    // The manager is used unchecked because IEnumPlay has already waited for it.
    const OnePlateTrackInfo* entry = PlayerInfoManager::inst->GetOnePlateTrackInfo(song);
    if (!entry) {
        engine::Debug::LogError("QuickPlay: no song '" + song + "' in the catalogue");
        co_return;
    }
    if (entry->isDownloadTrack) {
        downloaded_ = true;
        co_return;
    }
    // The callback may arrive after this component is gone; the reference then tests false and
    // nothing is written.
    engine::Ref<QuickPlay> self = this;
    PlayerInfoManager::inst->DownloadThisTrack(song, nullptr, [self](bool ok) {
        if (!self) return;
        self->downloaded_ = ok;
        self->downloadDone_ = true;
    });
    // Waits for the end of the download, not for its success, so a failed one is logged instead of
    // hanging here.
    co_await engine::WaitUntil{[this] { return downloadDone_; }};
    if (!downloaded_) engine::Debug::LogError("QuickPlay: song '" + song + "' could not be downloaded");
}

engine::Routine QuickPlay::IEnumPlay()
{
    co_await engine::WaitUntil{[] { return PlayerInfoManager::inst && PlayerInfoManager::inst->allTrakAdd(); }};
    if (!GUIMainMenu::inst || song.empty()) co_return;
    co_await IEnumDownload();
    if (!downloaded_) co_return;
    GUIMainMenu::inst->PlaySong(song);
    // `seen` counts the results handled so far. If a second result arrives during the delay,
    // results_ is 2 while seen becomes 1, so the next wait passes at once and no result is lost.
    for (int seen = 0;; ++seen) {
        co_await engine::WaitUntil{[this, seen] { return results_ > seen; }};
        int score = ScoreController::inst ? ScoreController::inst->GetFinalScore() : 0;
        engine::Debug::Log("QuickPlay: result " + std::to_string(score) + "; the song starts again");
        co_await engine::WaitForSeconds{replayDelay};
        if (MainLogic::inst) MainLogic::inst->EndGame(true);
    }
}
