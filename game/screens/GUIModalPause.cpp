/*
 * Opens and closes the pause window and decides what follows the close. Opening stops the run;
 * closing with isEnd false hands over to the start window, while LeaveRun shows an interstitial
 * first and EndAds then closes with isEnd true and stops the run for good. The flags isShow and
 * adPending_ keep a repeated call from doing a step twice.
 */
#include "game/screens/GUIModalPause.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/run/MainLogic.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/ModalAnimation.h"
#include "game/screens/WindowParts.h"
#include "game/spawn/SpawnerController.h"

void GUIModalPause::Awake()
{
    inst = this;
    ModalAnimation::HideAtOnce(FadeWindow);
}

void GUIModalPause::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIModalPause::OnEnable() { GUIUpStars::openPauseWindow.Add(this, &GUIModalPause::OpenFromPauseButton); }

void GUIModalPause::OnDisable() { GUIUpStars::openPauseWindow.Remove(this, &GUIModalPause::OpenFromPauseButton); }

void GUIModalPause::Start()
{
    WindowParts::Bind(btnNo, [this] { SetActiveViewBlockPause(false, false); });
    WindowParts::Bind(btnClose, [this] { SetActiveViewBlockPause(false, false); });
    WindowParts::Bind(btnYes, [this] { LeaveRun(); });
}

void GUIModalPause::SetActiveViewBlockPause(bool show, bool isEnd)
{
    if (show == isShow) return;
    isShow = show;
    ModalAnimation::Parts parts{viewBlockPause, FadeWindow, MainBox, nullptr};
    if (!show) {
        // The callback runs once the window is hidden, when this object may be gone, so it holds a
        // checked Ref instead of a bare this.
        engine::Ref<GUIModalPause> self(this);
        ModalAnimation::Hide(parts, [self, isEnd] {
            if (self) self->AfterClose(isEnd);
        });
        return;
    }
    AndroidBackButton::SetState(StateInApplication::pause);
    ModalAnimation::Show(parts);
    if (GUIStartModal::inst) GUIStartModal::inst->StopFingerAnimation();
    if (SpawnerController::inst && SpawnerController::inst->spawnerStrategy)
        SpawnerController::inst->spawnerStrategy->StopCoroWaitMoveSandwiches();
    if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(true, true);
}

void GUIModalPause::AfterClose(bool isEnd)
{
    if (!isEnd) {
        // The pause is not lifted on this path; the start window takes over with the run still
        // stopped.
        if (GUIStartModal::inst) GUIStartModal::inst->StartFromController(false, false);
        return;
    }
    if (MainLogic::inst) MainLogic::inst->SetPauseOnGame(false, false);
    if (SoundController::inst) SoundController::inst->StopSound();
}

void GUIModalPause::LeaveRun()
{
    // A second press of "Yes" while the advert is pending would otherwise ask for another one.
    if (!isShow || adPending_) return;
    adPending_ = true;
    engine::Ref<GUIModalPause> self(this);
    WindowParts::LockedInterstitial(this, FadeWindow, [self] {
        if (self) self->EndAds();
    });
}

void GUIModalPause::EndAds()
{
    adPending_ = false;
    if (GUIStartModal::inst) GUIStartModal::inst->StopFingerAnimation();
    SetActiveViewBlockPause(false, true);
    if (MainLogic::inst) MainLogic::inst->HardStopGame();
}
