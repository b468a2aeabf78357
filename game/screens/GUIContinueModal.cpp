/*
 * Offers the player a way on after death. PlayerIsDeath fills and opens the panel and starts two
 * routines, one emptying the time ring and one unlocking the refusal button after a delay. From
 * there a watched video leads through RewardForAds to ResumeGame, and a refusal leads through an
 * interstitial and EndAds to ResumeToResultGame; both ends go through Close first. `isShow` and
 * `adPending_` are shared by the two paths, so that once an ad is pending neither button starts
 * another.
 */
#include "game/screens/GUIContinueModal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GP.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/ScoreController.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/Helper.h"
#include "game/screens/LocalText.h"
#include "game/screens/WindowAds.h"
#include "game/screens/WindowParts.h"
#include "game/spawn/SpawnerController.h"
#include <cmath>

namespace {
constexpr engine::Color kNoThanks{0.212f, 0.443f, 0.682f, 1.f};
} // namespace

void GUIContinueModal::Awake()
{
    inst = this;
    SetActivePanelContinueGame(false, true);
}

void GUIContinueModal::OnDestroy()
{
    // The icon's sequence loops without end, so it has to be stopped by hand.
    videoIcon_.Kill();
    if (inst == this) inst = nullptr;
}

// The share of the song played, in whole percent, cut and not rounded: 59.9 of 60 seconds gives
// 99. It has no upper limit, so 90 of 60 gives 150, and a song without a last note gives 0 instead
// of a division by zero.
int GUIContinueModal::Completed(float playPosition, float lastNote)
{
    if (lastNote <= 0.f) return 0;
    return static_cast<int>(std::trunc(playPosition / lastNote * 100.f));
}

void GUIContinueModal::PlayerIsDeath()
{
    isShow = true;
    AndroidBackButton::SetState(StateInApplication::continueGame);
    if (GUIUpStars::inst) GUIUpStars::inst->SetActiveBtnPause(false);
    if (btnNoThanks) btnNoThanks->SetInteractable(false);
    // The score reached so far; the offer shows what going on would keep.
    const int score = ScoreController::inst ? ScoreController::inst->currentScore : 0;
    if (textScore) textScore->SetText(Helper::ConvertToStringSpace(std::to_string(score)));
    WindowParts::Bind(btnContinueGame, [this] { ContinueByVideo(); });
    if (textNoThanks) textNoThanks->SetColor(GP::colorZero);
    SetActivePanelContinueGame(true, false);
    // A routine left from an earlier offer would go on beside the new one, and two countdowns
    // would both take time off `currentTime`.
    StopRoutines();
    coroPanelContinueGame_ = StartCoroutine(IEnumCountdown());
    SoundController* sound = SoundController::inst;
    const int completed = sound ? Completed(sound->GetTimeClip(), sound->GetTimeLastBit()) : 0;
    if (textCompleted) textCompleted->SetText(std::to_string(completed) + LocalText::Get("Completed"));
    // Bound at once although the button is still locked: the back key invokes its listeners
    // directly and can refuse before the text appears.
    WindowParts::Bind(btnNoThanks, [this] { Decline(); });
    coroNoThanks_ = StartCoroutine(IEnumShowNoThanks());
}

engine::Routine GUIContinueModal::IEnumShowNoThanks()
{
    co_await engine::WaitForSeconds{timeForShowNoThanks};
    // The routine is ending, so its handle is emptied and StopRoutines has nothing left to stop.
    coroNoThanks_ = {};
    if (btnNoThanks) btnNoThanks->SetInteractable(true);
    if (textNoThanks) engine::DOColor(textNoThanks, kNoThanks, 0.4f);
}

// The ring empties over the offer's time; the offer stays open after it until the player chooses.
engine::Routine GUIContinueModal::IEnumCountdown()
{
    currentTime = timeForRessurect;
    StartVideoIcon();
    while (currentTime >= 0.f) {
        co_await engine::NextFrame{};
        currentTime -= engine::Time::deltaTime();
        // The last step usually takes the time below zero, hence the lower limit. With 5 seconds
        // in all and 2.5 left, the ring is half full.
        if (imgTime) imgTime->SetFillAmount(std::max(0.f, currentTime / timeForRessurect));
    }
    coroPanelContinueGame_ = {};
}

void GUIContinueModal::StartVideoIcon()
{
    videoIcon_.Kill();
    if (!imgVideo) return;
    engine::Transform* icon = imgVideo->transform();
    // A sequence killed midway can leave the icon turned or scaled; the new one has to start from
    // rest.
    icon->SetLocalScale({1.f, 1.f, 1.f});
    icon->SetLocalEulerAngles({0.f, 0.f, 0.f});
    // The turn and the scaling start together, the longer taking 1 second, and a 2 second rest
    // follows, so a round lasts about 3 seconds.
    videoIcon_ = engine::Tweens::NewSequence()
                     .Append(engine::DOPunchRotation(icon, {20.f, 20.f, 20.f}, 1.f, 10, 1.f))
                     .Join(engine::DOPunchScale(icon, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.f))
                     .AppendInterval(2.f);
    videoIcon_.SetLoops(-1);
}

void GUIContinueModal::StopRoutines()
{
    if (coroPanelContinueGame_) StopCoroutine(coroPanelContinueGame_);
    if (coroNoThanks_) StopCoroutine(coroNoThanks_);
    coroPanelContinueGame_ = {};
    coroNoThanks_ = {};
}

void GUIContinueModal::SetActivePanelContinueGame(bool show, bool isHard)
{
    if (ToAlphaGroup) ToAlphaGroup->SetBlocksRaycasts(show);
    WindowParts::Slide(panelContinueGame, tint, show, isHard);
}

void GUIContinueModal::ContinueByVideo()
{
    // The connection is asked about only for an open offer with no ad pending, as the tests stop
    // at the first that fails.
    if (!isShow || adPending_ || !WindowAds::CheckConnection(StateInApplication::continueGame, ToAlphaGroup)) return;
    // The ad can outlast this window, so the callback holds a Ref and checks it before use.
    engine::Ref<GUIContinueModal> self(this);
    // Keeps what the call returns: on false the button can be tried again.
    adPending_ = WindowAds::ShowRewardAd(this, WindowAds::Video::Continue, ToAlphaGroup,
                                         StateInApplication::continueGame, [self](bool watched) {
                                             if (self) self->RewardForAds(watched);
                                         });
}

void GUIContinueModal::RewardForAds(bool watched)
{
    adPending_ = false;
    // An unwatched video leaves the offer open, with the pending mark already cleared, so the
    // player can still choose either button.
    if (watched) return ResumeGame();
    if (SoundController::inst) SoundController::inst->PlaySound(SoundsList::Unavail, 0.7f);
}

void GUIContinueModal::Close()
{
    // From here on both button handlers return at once, even if the panel is still sliding away.
    isShow = false;
    videoIcon_.Kill();
    StopRoutines();
    SetActivePanelContinueGame(false, false);
}

void GUIContinueModal::ResumeGame()
{
    Close();
    if (GUIUpStars::inst) GUIUpStars::inst->SetActiveBtnPause(true);
    if (GUIStartModal::inst) GUIStartModal::inst->StartFromController(false, true);
    if (SpawnerController::inst) SpawnerController::inst->ClearFlyFood();
}

// Pressed once: the back key can press it again while the interstitial plays.
void GUIContinueModal::Decline()
{
    if (!isShow || adPending_) return;
    // Set before the call, since EndAds clears it: were the interstitial to end at once, setting
    // it afterwards would leave the mark on and block the next offer.
    adPending_ = true;
    engine::Ref<GUIContinueModal> self(this);
    WindowParts::LockedInterstitial(this, ToAlphaGroup, [self] {
        if (self) self->EndAds();
    });
}

void GUIContinueModal::EndAds()
{
    adPending_ = false;
    ResumeToResultGame();
}

void GUIContinueModal::ResumeToResultGame()
{
    // The panel closes even when there is no MainLogic to end the run.
    Close();
    if (!MainLogic::inst) return;
    MainLogic::inst->SetPauseOnGame(false, true);
    MainLogic::inst->HardStopGame();
}
