/*
 * Runs the wait before play. Opening the window fades in the text, swings the finger and launches
 * two routines, one spawning pairs of arrows and one waiting for a touch. The touch routine ends
 * the wait through StopFingerAnimation, which halts the movement and fades everything out, and
 * then starts the level or lifts the pause. The routine handles and boolNeedSpawn are shared by
 * both sides, so each opening resets them before its routines start.
 */
#include "game/screens/GUIStartModal.h"
#include "engine/input/Input.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/core/GP.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/LittleArrowStartModal.h"
#include "game/screens/LocalPlace.h"
#include <algorithm>

using engine::Vector3;

void GUIStartModal::Awake()
{
    inst = this;
    if (finger) {
        // The resting place becomes the middle of the swing, so it is read before a tween moves
        // the finger.
        startPosFinger = LocalPlace::Get(finger);
        finger->SetColor(GP::colorZero);
    }
    if (text) text->SetColor(GP::colorZero);
}

void GUIStartModal::OnDestroy()
{
    fingerSequence_.Kill();
    if (inst == this) inst = nullptr;
}

void GUIStartModal::StartFromController(bool isFirstStart, bool reverseSound)
{
    isFingerShow = true;
    AndroidBackButton::SetState(StateInApplication::dragToStart);
    if (GUIUpStars::inst) GUIUpStars::inst->SetActiveBtnPause(true);
    // StopFingerAnimation leaves this false; without the reset a reopened window would spawn one
    // pair of arrows and stop.
    boolNeedSpawn = true;
    if (finger) {
        LocalPlace::Set(finger, startPosFinger);
        finger->SetColor(GP::colorZero);
    }
    if (text) {
        text->SetColor(GP::colorZero);
        engine::DOColor(text, engine::Color::white(), kFadeSeconds);
    }
    // A routine left from an earlier opening is stopped first, or two of them would spawn arrows
    // side by side.
    StopCoroSpawnArrows();
    coroSpawnArrows = StartCoroutine(IEnumSpawnArrows());
    StartFingerSwing();
    StopCoroAfterPause();
    coroStartAfterPause = StartCoroutine(IEnumWaitTouch(isFirstStart, reverseSound));
}

void GUIStartModal::StopFingerSequence()
{
    fingerSequence_.Kill();
    fingerSequence_ = engine::Sequence();
}

void GUIStartModal::StartFingerSwing()
{
    StopFingerSequence();
    if (!finger) return;
    engine::DOColor(finger, engine::Color::white(), kFadeSeconds);
    // With a resting x of 0 and the default offset of 60, the finger goes from 60 to -60 and back,
    // 0.6 seconds each way. Each loop ends where it began, so the repeat shows no jump.
    Vector3 right = startPosFinger + Vector3{startOffset, 0.f, 0.f};
    Vector3 left = startPosFinger - Vector3{startOffset, 0.f, 0.f};
    LocalPlace::Set(finger, right);
    fingerSequence_ = engine::Tweens::NewSequence()
                          .Append(LocalPlace::MoveTo(finger, left, speedFinger).SetEase(engine::Ease::Linear))
                          .Append(LocalPlace::MoveTo(finger, right, speedFinger).SetEase(engine::Ease::Linear));
    fingerSequence_.SetLoops(-1);
}

engine::Routine GUIStartModal::IEnumSpawnArrows()
{
    while (true) {
        SpawnArrow(false);
        SpawnArrow(true);
        co_await engine::WaitForSeconds{timeSpawn};
        std::erase_if(listLittleArrowStartModal, [](const engine::Ref<LittleArrowStartModal>& a) { return !a; });
        if (!boolNeedSpawn) break;
    }
    coroSpawnArrows = {};
}

void GUIStartModal::SpawnArrow(bool left)
{
    if (!poolArrows) return;
    engine::GameObject* go = poolArrows->Spawn(Vector3::zero(), engine::Quaternion::identity(), parentForArrow.get());
    auto* arrow = go ? go->GetComponent<LittleArrowStartModal>() : nullptr;
    if (!arrow) return;
    // Setup shifts the arrow from where it stands, so a reused arrow has to return to the centre
    // first.
    LocalPlace::Set(arrow, Vector3::zero());
    listLittleArrowStartModal.emplace_back(arrow);
    // Set before Setup, which reads it to choose the side, the rotation and the picture.
    arrow->isLeft = left;
    arrow->Setup(startOffset, distance, speed, timeFlash);
}

bool GUIStartModal::FingerOnScreen()
{
    // A finger already held down counts too, not just a new press, but nothing counts while the
    // pause window is shown.
    if (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) return !GUIModalPause::Shown();
    return false;
}

engine::Routine GUIStartModal::IEnumWaitTouch(bool isFirstStart, bool reverseSound)
{
    co_await engine::WaitForSeconds{kTouchDelay};
    co_await engine::WaitUntil{[] { return FingerOnScreen(); }};
    // This routine ends by itself below; the hide must not stop it from inside.
    coroStartAfterPause = {};
    isFingerShow = false;
    StopFingerAnimation();
    if (GUIUpStars::inst) GUIUpStars::inst->SetActiveBtnPause(true);
    if (isFirstStart) {
        if (SoundController::inst) StartCoroutine(SoundController::inst->IEnumPlayLevelFirst());
    } else if (MainLogic::inst) {
        MainLogic::inst->SetPauseOnGame(false, reverseSound);
    }
    AndroidBackButton::SetState(StateInApplication::game);
}

void GUIStartModal::StopCoroAfterPause()
{
    if (coroStartAfterPause) StopCoroutine(coroStartAfterPause);
    coroStartAfterPause = {};
}

void GUIStartModal::StopCoroSpawnArrows()
{
    if (coroSpawnArrows) StopCoroutine(coroSpawnArrows);
    coroSpawnArrows = {};
}

void GUIStartModal::StopFingerAnimation()
{
    StopCoroAfterPause();
    StopCoroSpawnArrows();
    boolNeedSpawn = false;
    StopFingerSequence();
    if (text) engine::DOColor(text, GP::colorWhiteZero, kFadeSeconds);
    if (finger) engine::DOColor(finger, GP::colorWhiteZero, kFadeSeconds);
    for (auto& ref : listLittleArrowStartModal) {
        LittleArrowStartModal* arrow = ref.get();
        if (!arrow) continue;
        // The arrow's own timed fade-out would otherwise run against the fade below and return it
        // to the pool too early.
        arrow->StopSequences();
        if (arrow->img) {
            // The arrow may be gone before the fade ends, so the callback holds a checked
            // reference instead of the bare pointer.
            engine::Ref<LittleArrowStartModal> keep(arrow);
            engine::DOColor(arrow->img, GP::colorWhiteZero, kFadeSeconds).OnComplete([keep] {
                if (keep) keep->ReturnToPool();
            });
        } else {
            arrow->ReturnToPool();
        }
    }
}
