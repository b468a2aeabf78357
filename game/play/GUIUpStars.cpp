/*
 * Drives the progress lines, the stars and the counting score of a run. While enabled, it is
 * called from the update manager's hud slot, divides the clip time by the last beat's time and
 * passes that progress to FillLines and LightStars. haveFinal freezes both until
 * StartFromController resets the bar. The score runs apart from this, in a routine that
 * SetNewScore restarts.
 */
#include "game/play/GUIUpStars.h"
#include "engine/scene/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GP.h"
#include "game/core/UpdateManager.h"
#include "game/music/SoundController.h"
#include "game/run/MainLogic.h"
#include "game/screens/Helper.h"

namespace {
constexpr float kThird = 0.33f;
constexpr float kTwoThirds = 0.66f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kButtonFadeSeconds = 0.15f;

// Maps the stretch of 0.33 after from to a fill of 0 to 1. Progress 0.5 fills the second line to
// 0.17 / 0.33, about 0.52, and the third line is full at 0.99.
float Segment(float progress, float from) { return engine::Mathf::Clamp(progress - from, 0.f, kThird) / kThird; }
} // namespace

void GUIUpStars::Awake() { inst = this; }

void GUIUpStars::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void GUIUpStars::OnEnable()
{
    // The flag keeps a second OnEnable without an OnDisable between from adding the callback
    // twice.
    if (subscribed_) return;
    UpdateManager::UpdateThis[FrameSlot::hud].Add(this, &GUIUpStars::UpdateFromManager);
    subscribed_ = true;
}

void GUIUpStars::OnDisable()
{
    UpdateManager::UpdateThis[FrameSlot::hud].Remove(this, &GUIUpStars::UpdateFromManager);
    subscribed_ = false;
}

void GUIUpStars::Start()
{
    if (btnPause) {
        btnPause->onClick.RemoveAllListeners();
        btnPause->onClick.AddListener([this] {
            // Disabled before the window opens, so a second press cannot open it again;
            // SetActiveBtnPause(true) has to bring the button back.
            SetActiveBtnPause(false);
            openPauseWindow.Invoke();
        });
    }
    SetActiveBtnPause(false);
}

void GUIUpStars::StartFromController()
{
    currentScore_ = 0.f;
    newScore = 0;
    haveFinal = false;
    for (auto& star : listStarYellow)
        if (star) star->gameObject()->SetActive(false);
    for (engine::Image* line : {mainLine1, mainLine2, mainLine3})
        if (line) line->SetFillAmount(0.f);
    // A count-up still running would overwrite the zero below with values based on its old start.
    StopCountUp();
    SetActiveViewBlockStars(true);
    if (textScore) textScore->SetText("0");
}

void GUIUpStars::StopFromController()
{
    SetActiveViewBlockStars(false);
    SetActiveBtnPause(false);
}

void GUIUpStars::SetActiveViewBlockStars(bool visible)
{
    if (viewBlockStars)
        engine::DOAnchorPos(viewBlockStars, visible ? showPosBlockStars : hidePosBlockStars, kSlideSeconds);
}

void GUIUpStars::SetActiveBtnPause(bool visible)
{
    if (btnPause) btnPause->SetInteractable(visible);
    if (ButtonImage) engine::DOFade(ButtonImage, visible ? 1.f : 0.f, kButtonFadeSeconds);
}

void GUIUpStars::UpdateFromManager()
{
    // A hard stop latches haveFinal, so lines and stars stay as they are even after the stop is
    // lifted.
    if (MainLogic::HardStopInForce()) haveFinal = true;
    if (haveFinal || !SoundController::inst) return;
    float progress = SoundController::inst->GetTimeClip() / SoundController::inst->GetTimeLastBit();
    FillLines(progress);
    LightStars(progress);
}

void GUIUpStars::FillLines(float progress)
{
    if (mainLine1) mainLine1->SetFillAmount(Segment(progress, 0.f));
    if (progress > kThird && mainLine2) mainLine2->SetFillAmount(Segment(progress, kThird));
    if (progress > kTwoThirds && mainLine3) mainLine3->SetFillAmount(Segment(progress, kTwoThirds));
}

// Recounts the lit stars from zero on each call, so the count can also fall if progress goes back.
// Pairs missing from either list are left out.
void GUIUpStars::LightStars(float progress)
{
    currentShowStars = 0;
    const size_t n = std::min(listStar.size(), listStarYellow.size());
    for (size_t i = 0; i < n; ++i) {
        engine::Transform* lit = listStarYellow[i].get();
        if (!lit) continue;
        // Equals (i + 1) / n: three stars light at about 0.33, 0.67 and 1.
        float reachedAt = 1.f / static_cast<float>(n) + static_cast<float>(i) / static_cast<float>(n);
        if (reachedAt > progress) {
            lit->gameObject()->SetActive(false);
            continue;
        }
        // Tested before SetActive, so the pop plays only on the call that lights the star.
        if (!lit->gameObject()->activeSelf()) PopStar(lit);
        lit->gameObject()->SetActive(true);
        ++currentShowStars;
        // The last star ends the updates, which preserves currentShowStars for later readers.
        if (i + 1 == n) haveFinal = true;
    }
}

void GUIUpStars::PopStar(engine::Transform* star)
{
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(star, 1.5f, durationForStars))
        .Append(engine::DOScale(star, 1.f, durationForStars * 0.5f));
}

void GUIUpStars::SetNewScore(int32_t score)
{
    newScore = score;
    StopCountUp();
    coroCalculateLine = StartCoroutine(IEnumCalculateLine());
}

void GUIUpStars::StopCountUp()
{
    if (coroCalculateLine) StopCoroutine(coroCalculateLine);
    coroCalculateLine = {};
}

engine::Routine GUIUpStars::IEnumCalculateLine()
{
    // Captured once, while newScore is read on each pass. Going from 10 to 20 shows 15 halfway; a
    // score arriving then starts its own count at 15.
    const float from = currentScore_;
    float elapsed = 0.f;
    while (elapsed < timeForOneCalculation) {
        ShowScore(engine::Mathf::LerpUnclamped(from, static_cast<float>(newScore), elapsed / timeForOneCalculation));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // Lands on the exact target, since the loop ends without showing it. With a duration of zero
    // the loop is skipped, and so is its division.
    ShowScore(static_cast<float>(newScore));
}

// The value on screen is where a new count-up starts from.
void GUIUpStars::ShowScore(float value)
{
    currentScore_ = value;
    if (!textScore) return;
    // Multiplied before the fraction is cut off, so the steps between two whole values show as
    // well.
    auto shown = static_cast<int64_t>(value * static_cast<float>(GP::scoreForOneFood));
    textScore->SetText(Helper::ConvertToStringSpace(std::to_string(shown)));
}
