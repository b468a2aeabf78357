/*
 * Runs two things side by side: a slider tween started in Awake and a coroutine that loads the
 * main scene. The coroutine moves on once the load has passed kLoadedAt and the tween has set
 * waitingCompleted_, so the slower one sets the pace.
 */
#include "game/screens/StartScreenController.h"

#include "engine/scene/SceneManager.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void StartScreenController::Awake()
{
    if (LoadingSlider)
        engine::DOValue(LoadingSlider, kCreepTo, kCreepSeconds).SetEase(engine::Ease::InQuint).OnComplete([this] {
            waitingCompleted_ = true;
        });
    else
        waitingCompleted_ = true; // nothing to wait for on screen
    StartCoroutine(IEnumLoadScene(kMainScene));
}

void StartScreenController::Start()
{
    if (!NotesImage) return;
    notesPulse_ = engine::Tweens::NewSequence()
                      .Append(engine::DOFade(NotesImage, 1.f, kPulseSeconds))
                      .Append(engine::DOFade(NotesImage, 0.5f, kPulseSeconds));
    // One pulse is 0.5 s up to full and 0.5 s down to half, repeated without end.
    notesPulse_.SetLoops(-1);
}

// An endless sequence does not finish by itself, so it is killed along with the screen.
void StartScreenController::OnDestroy() { notesPulse_.Kill(); }

engine::Routine StartScreenController::IEnumLoadScene(std::string scene)
{
    co_await engine::WaitForSecondsRealtime{kLoadDelay};
    loading_ = engine::SceneManager::LoadSceneAsync(scene);
    // Held back before the first wait, so a fast load cannot switch scenes under the moving
    // slider.
    loading_->allowSceneActivation = false;
    while (loading_->progress() <= kLoadedAt) co_await engine::NextFrame{};
    while (!waitingCompleted_) co_await engine::NextFrame{};
    if (LoadingSlider) engine::DOValue(LoadingSlider, 1.f, kFillSeconds).SetEase(engine::Ease::Linear);
    // The full bar stays a moment before the menu: 3.85 + 0.15 + 0.2 = 4.2 s at the least.
    co_await engine::WaitForSeconds{kFillSeconds + kHoldSeconds};
    loading_->allowSceneActivation = true;
}
