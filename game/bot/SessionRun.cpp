#include "game/bot/SessionRun.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/run/MainLogic.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/OneCardSong.h"
#include <climits>

namespace {
// How long the bot gives a screen to come, in seconds of game time.
constexpr int kMenuWait = 10;
constexpr int kDownloadWait = 120;
// Frames between two looks at the menu, as a player's eyes would take.
constexpr int kLook = 12;

bool MenuTakesTaps()
{
    auto* menu = GUIMainMenu::inst;
    return menu && menu->menuGroup && menu->menuGroup->interactable() && menu->menuGroup->alpha() > 0.99f &&
           AndroidBackButton::inst && AndroidBackButton::inst->currentStateInApplication == StateInApplication::mainMenu;
}
} // namespace

nlohmann::ordered_json SessionRun::Summary::ToJson() const
{
    nlohmann::ordered_json j;
    j["songs_played"] = songs_played;
    j["songs_unlocked"] = songs_unlocked;
    j["balance"] = balance;
    if (!error.empty()) j["error"] = error;
    return j;
}

SessionRun::SessionRun(AutoRun::Options options, int songs) : run_(options), songs_(songs), fps_(options.fps) { }

OneCardSong* SessionRun::ChooseCard() const
{
    const int balance = PlayerInfoManager::inst->GetMoney();
    OneCardSong* buy = nullptr;
    OneCardSong* open = nullptr;
    int openPlays = INT_MAX;
    for (OneCardSong* card : GUIMainMenu::inst->listOneCardSong) {
        const OnePlateTrackInfo& e = card->entry();
        if (e.typeOpen == TypeOpen::money && e.moneyForOpen <= balance && (!buy || e.moneyForOpen < buy->entry().moneyForOpen))
            buy = card;
        const auto seen = played_.find(e.nameFileMp3);
        const int plays = seen == played_.end() ? 0 : seen->second;
        if (e.typeOpen == TypeOpen::open && plays < openPlays) {
            open = card;
            openPlays = plays;
        }
    }
    return buy ? buy : open;
}

bool SessionRun::WaitForMenu()
{
    for (int frame = 0; !MenuTakesTaps(); ++frame)
        if (!run_.Tick() || frame > fps_ * kMenuWait) return false;
    return true;
}

// Taps the card (scrolled into view first) and waits while it buys and downloads, until the run is on.
bool SessionRun::StartCard(OneCardSong* card)
{
    const bool locked = card->entry().typeOpen != TypeOpen::open;
    GUIMainMenu::inst->scrollCards->ScrollIntoView(*card->GetComponent<engine::RectTransform>());
    run_.ResetClock();
    run_.TapButton(card->mainBtn);
    for (int frame = 0; !(MainLogic::inst && MainLogic::inst->isPlayGame); ++frame) {
        if (!run_.Tick() || frame > fps_ * kDownloadWait) {
            summary_.error = "the card of '" + card->entry().nameFileMp3 + "' started no run";
            return false;
        }
    }
    if (locked) ++summary_.songs_unlocked;
    return true;
}

// Leaves the result for the menu as a player would, with its menu button.
bool SessionRun::BackToMenu()
{
    auto* result = GUIResultWindow::inst;
    for (int frame = 0; !(result && result->btnGoMainMenu && result->btnGoMainMenu->IsInteractable()); ++frame)
        if (!run_.Tick() || frame > fps_ * kMenuWait) return false;
    for (int frame = 0; frame < kLook; ++frame) run_.Tick();
    run_.TapButton(result->btnGoMainMenu);
    return WaitForMenu();
}

SessionRun::Summary SessionRun::Play(const std::function<void(const RunReport&)>& onRun)
{
    if (!run_.Prepare()) {
        summary_.error = run_.report().error;
        run_.Finish();
        return summary_;
    }
    for (int i = 0; i < songs_ && summary_.error.empty(); ++i) {
        if (!WaitForMenu()) {
            summary_.error = "the menu did not come back";
            break;
        }
        for (int frame = 0; frame < kLook; ++frame) run_.Tick();
        OneCardSong* card = ChooseCard();
        if (!card) {
            summary_.error = "no card to play";
            break;
        }
        const std::string id = card->entry().nameFileMp3;
        if (!StartCard(card)) break;
        const RunReport report = run_.PlayStarted();
        ++played_[id];
        if (onRun) onRun(report);
        if (!report.finished) {
            summary_.error = report.error;
            break;
        }
        ++summary_.songs_played;
        if (i + 1 < songs_ && !BackToMenu()) summary_.error = "the result did not lead back to the menu";
    }
    summary_.balance = PlayerInfoManager::inst ? PlayerInfoManager::inst->GetMoney() : 0;
    run_.Finish();
    return summary_;
}
