#include "game/bot/SessionRun.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIBadInternet.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/OneCardSong.h"
#include <climits>

namespace {
// How long the bot gives a screen to come, in seconds of game time.
constexpr int kMenuWait = 10;
constexpr int kDownloadWait = 120;
// An unlock video and the song's download after it.
constexpr int kVideoWait = 60;
// Seconds between two looks at a screen, as a player's eyes would take, at any frame rate.
constexpr float kLook = 0.4f;
// A window is read once it has slid in.
constexpr float kWindowSettle = 0.8f;
// Seconds of song before the session's bot pauses each run.
constexpr float kPauseAfter = 4.f;

bool MenuTakesTaps()
{
    auto* menu = GUIMainMenu::inst;
    return menu && menu->menuGroup && menu->menuGroup->interactable() && menu->menuGroup->alpha() > 0.99f &&
           AndroidBackButton::inst &&
           AndroidBackButton::inst->currentStateInApplication == StateInApplication::mainMenu;
}

bool RunIsOn() { return MainLogic::inst && MainLogic::inst->isPlayGame; }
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

AutoRun::Options SessionRun::WithSessionAnswers(AutoRun::Options options)
{
    options.continueAnswers = {true, false};
    options.pauseAfterSeconds = kPauseAfter;
    return options;
}

SessionRun::SessionRun(AutoRun::Options options, int songs)
    : run_(WithSessionAnswers(options)), songs_(songs), fps_(options.fps)
{ }

OneCardSong* SessionRun::ChooseCard() const
{
    const int balance = PlayerInfoManager::inst->GetMoney();
    OneCardSong* buy = nullptr;
    OneCardSong* open = nullptr;
    int openPlays = INT_MAX;
    for (OneCardSong* card : GUIMainMenu::inst->listOneCardSong) {
        const OnePlateTrackInfo& e = card->entry();
        if (e.typeOpen == TypeOpen::money && e.moneyForOpen <= balance &&
            (!buy || e.moneyForOpen < buy->entry().moneyForOpen))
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

// The first song locked behind a video.
OneCardSong* SessionRun::VideoCard() const
{
    for (OneCardSong* card : GUIMainMenu::inst->listOneCardSong)
        if (card->entry().typeOpen == TypeOpen::ads) return card;
    return nullptr;
}

bool SessionRun::WaitFor(const std::function<bool()>& done, int seconds)
{
    for (int frame = 0; !done(); ++frame)
        if (!run_.Tick() || frame > fps_ * seconds) return false;
    return true;
}

int SessionRun::LookFrames(float seconds) const { return static_cast<int>(seconds * static_cast<float>(fps_) + 0.5f); }

void SessionRun::Look(float seconds)
{
    for (int frame = 0; frame < LookFrames(seconds); ++frame) run_.Tick();
}

bool SessionRun::WaitForMenu()
{
    return WaitFor([] { return MenuTakesTaps() && !AutoRun::AdOutcomePending(); }, kMenuWait) &&
           WaitFor([this] { return !run_.covered(); }, kMenuWait);
}

// Taps the card (scrolled into view first) and waits while it buys, shows its video and
// downloads: until the run is on, or the card takes taps again with its song still locked
// (the video was refused or not watched).
SessionRun::Tapped SessionRun::TapCard(OneCardSong* card)
{
    GUIMainMenu::inst->scrollCards->ScrollIntoView(*card->GetComponent<engine::RectTransform>());
    run_.TapButton(card->mainBtn);
    for (int frame = 0; !RunIsOn(); ++frame) {
        if (!run_.Tick() || frame > fps_ * kDownloadWait) return Tapped::failed;
        const bool locked = card->entry().typeOpen != TypeOpen::open;
        const bool idle = card->mainBtn->IsInteractable() && !AutoRun::AdOutcomePending() && !run_.covered();
        if (frame > LookFrames(kLook) && locked && idle && MenuTakesTaps()) return Tapped::refused;
    }
    return Tapped::started;
}

bool SessionRun::StartCard(OneCardSong* card)
{
    const bool locked = card->entry().typeOpen != TypeOpen::open;
    if (TapCard(card) != Tapped::started) {
        summary_.error = "the card of '" + card->entry().nameFileMp3 + "' started no run";
        return false;
    }
    if (locked) ++summary_.songs_unlocked;
    return true;
}

// Like a player in a tunnel: with the network off, a tap on something that needs it shows the
// no-network notice; the bot reads it, presses OK and the network comes back.
void SessionRun::TapWithoutNetwork(const engine::Button* button)
{
    engine::Application::SetInternetReachabilityOverride(engine::NetworkReachability::NotReachable);
    run_.TapButton(button);
    WaitFor([] { return GUIBadInternet::inst && GUIBadInternet::inst->iOpen; }, kMenuWait);
    engine::Application::SetInternetReachabilityOverride(std::nullopt);
    WaitFor([this] { return !run_.covered(); }, kMenuWait);
}

void SessionRun::TryCardWithoutNetwork()
{
    OneCardSong* card = VideoCard();
    if (!card) return;
    GUIMainMenu::inst->scrollCards->ScrollIntoView(*card->GetComponent<engine::RectTransform>());
    TapWithoutNetwork(card->mainBtn);
    WaitForMenu();
}

// The unlock video from a locked card; true when it unlocked the song and its run is on.
bool SessionRun::UnlockByVideo()
{
    OneCardSong* card = VideoCard();
    if (!card) return false;
    if (TapCard(card) != Tapped::started) return false;
    ++summary_.songs_unlocked;
    ++run_.report().unlocked_by_video;
    return true;
}

// The result's video for more money, once the window takes taps; the bot waits for its outcome.
void SessionRun::TakeBonusVideo(const RunPlan& plan)
{
    auto* result = GUIResultWindow::inst;
    const auto takesTaps = [result] {
        return result && result->btnAdsForMoney && result->btnAdsForMoney->IsInteractable();
    };
    if (!WaitFor(takesTaps, kMenuWait)) return;
    Look(kWindowSettle);
    if (plan.resultWithoutNetwork) {
        TapWithoutNetwork(result->btnAdsForMoney);
        if (!WaitFor(takesTaps, kMenuWait)) return;
    }
    const int paidBefore = run_.EndReport().rewards_paid;
    run_.TapButton(result->btnAdsForMoney);
    Look(kLook);
    WaitFor([this] { return !AutoRun::AdOutcomePending() && !run_.covered(); }, kVideoWait);
    if (run_.EndReport().rewards_paid > paidBefore) ++run_.report().bonus_videos;
}

// Leaves the result for the menu as a player would, with its menu button.
bool SessionRun::BackToMenu()
{
    auto* result = GUIResultWindow::inst;
    if (!WaitFor([result] { return result && result->btnGoMainMenu && result->btnGoMainMenu->IsInteractable(); },
                 kMenuWait))
        return false;
    Look(kLook);
    run_.TapButton(result->btnGoMainMenu);
    return WaitForMenu();
}

// One run of the session from the menu to its result; false when the session cannot go on.
bool SessionRun::PlayOne(int index, const std::function<void(const RunReport&)>& onRun)
{
    const RunPlan plan = RunPlan::ForRun(index);
    if (!WaitForMenu()) {
        summary_.error = "the menu did not come back";
        return false;
    }
    Look(kLook);
    run_.StartReport();
    if (plan.menuWithoutNetwork) TryCardWithoutNetwork();
    if (!(plan.unlockByVideo && UnlockByVideo())) {
        if (!WaitForMenu()) {
            summary_.error = "the menu did not come back";
            return false;
        }
        OneCardSong* card = ChooseCard();
        if (!card) {
            summary_.error = "no card to play";
            return false;
        }
        if (!StartCard(card)) return false;
    }
    const bool ended = run_.PlayStarted(plan);
    if (ended && plan.bonusVideo) TakeBonusVideo(plan);
    const RunReport report = run_.EndReport();
    ++played_[report.song];
    if (onRun) onRun(report);
    if (!report.finished) {
        summary_.error = report.error;
        return false;
    }
    ++summary_.songs_played;
    return true;
}

SessionRun::Summary SessionRun::Play(const std::function<void(const RunReport&)>& onRun)
{
    if (!run_.Prepare()) {
        summary_.error = run_.report().error;
        run_.Finish();
        return summary_;
    }
    for (int i = 0; i < songs_ && PlayOne(i, onRun); ++i)
        if (i + 1 < songs_ && !BackToMenu()) {
            summary_.error = "the result did not lead back to the menu";
            break;
        }
    summary_.balance = PlayerInfoManager::inst ? PlayerInfoManager::inst->GetMoney() : 0;
    run_.Finish();
    return summary_;
}
