#include "game/play/AnimatorVisibleOff.h"

#include "engine/render/Animator.h"
#include "engine/scene/Ref.h"

void AnimatorVisibleOff::Start()
{
    if (TimeDelay < 0.1f) TimeDelay = 0.2f;
    _cache = gameObject()->GetComponent<engine::Animator>();
    OnBecameInvisible();
}

void AnimatorVisibleOff::OnBecameInvisible()
{
    if (_cache == nullptr) return;
    if (TimeDelay <= 0.f) {
        _cache->SetEnabled(false);
        return;
    }
    engine::Ref<engine::Animator> animator(_cache);
    Invoke([animator] {
        if (animator) animator->SetEnabled(false);
    }, TimeDelay);
}

void AnimatorVisibleOff::OnBecameVisible()
{
    CancelInvoke();
    if (_cache == nullptr) return;
    _cache->SetEnabled(true);
    _cache->SetSpeed(1.f);
}
