/*
 * Keeps a clip's clock, which advances by scaled frame time even without a clip, and lets the clip
 * pose the object.
 */
#include "engine/render/Animator.h"

#include "engine/time/Time.h"

namespace engine {

void Animator::Update()
{
    time_ += Time::deltaTime() * speed_;
    if (clip_) clip_(*gameObject(), time_);
}

} // namespace engine
