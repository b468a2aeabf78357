/*
 * Start runs the off-screen path at once, so the animation stops after the delay unless
 * OnBecameVisible cancels it first.
 */
#include "game/play/AnimatorVisibleOff.h"

#include "engine/render/Animator.h"
#include "engine/scene/Ref.h"

void AnimatorVisibleOff::Start()
{
    if (TimeDelay < 0.1f) TimeDelay = 0.2f;
    cache_ = gameObject()->GetComponent<engine::Animator>();
    OnBecameInvisible();
}

void AnimatorVisibleOff::OnBecameInvisible()
{
    if (cache_ == nullptr) return;
    if (TimeDelay <= 0.f) {
        cache_->SetEnabled(false);
        return;
    }
    // The Ref is tested when the delayed call runs, as the animator may be gone by then.
    engine::Ref<engine::Animator> animator(cache_);
    Invoke(
        [animator] {
            if (animator) animator->SetEnabled(false);
        },
        TimeDelay);
}

void AnimatorVisibleOff::OnBecameVisible()
{
    // A pending stop would otherwise switch the animator off while in view.
    CancelInvoke();
    if (cache_ == nullptr) return;
    cache_->SetEnabled(true);
    cache_->SetSpeed(1.f);
}
