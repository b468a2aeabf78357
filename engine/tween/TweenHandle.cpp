/*
 * Carries out handle calls by looking up the tween in its manager each time, so no core pointer is
 * kept between calls. Settings are written straight to the core, while Kill and Goto go through
 * the manager, which has to defer freeing while callbacks run. Calls on a stale handle fall
 * through to a neutral result.
 */
#include "engine/tween/TweenHandle.h"
#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"
#include <algorithm>

namespace engine {

TweenCore* TweenHandle::Core() const { return manager_ != nullptr ? manager_->Resolve(index_, generation_) : nullptr; }

TweenCore* TweenHandle::Configurable() const
{
    TweenCore* core = Core();
    if (core != nullptr && core->nested) {
        Debug::LogWarning("Tweens: set timing before adding a tween to a sequence; ignored");
        return nullptr;
    }
    return core;
}

bool TweenHandle::IsPlaying() const
{
    const TweenCore* core = Core();
    return core != nullptr && !core->paused;
}

float TweenHandle::Elapsed() const
{
    const TweenCore* core = Core();
    if (core == nullptr) return 0.f;
    // With a delay of 1 s, a position of 0.4 gives 0 and a position of 3 gives 2.
    return static_cast<float>(std::max(core->Position() - std::max(core->delay, 0.f), 0.0));
}

float TweenHandle::Duration(bool includeLoops) const
{
    const TweenCore* core = Core();
    if (core == nullptr) return 0.f;
    return includeLoops ? static_cast<float>(core->PlayDuration()) : core->duration;
}

const std::string& TweenHandle::Id() const
{
    // Static, so the reference returned for a stale handle stays valid.
    static const std::string none;
    const TweenCore* core = Core();
    return core != nullptr ? core->id : none;
}

void TweenHandle::Kill(bool complete)
{
    if (manager_ != nullptr) manager_->Kill(index_, generation_, complete);
}

void TweenHandle::DoPause(bool paused)
{
    TweenCore* core = Core();
    // A nested tween is left alone because its sequence moves it regardless of its own paused
    // flag.
    if (core != nullptr && !core->nested) core->paused = paused;
}

void TweenHandle::DoGoto(float seconds, bool andPlay)
{
    if (manager_ != nullptr) manager_->Goto(index_, generation_, seconds, andPlay);
}

void TweenHandle::DoSetLoops(int loops, LoopType type)
{
    TweenCore* core = Configurable();
    if (core == nullptr) return;
    // Any negative count becomes -1, forever, and 0 becomes 1.
    core->loops = loops < 0 ? -1 : std::max(loops, 1);
    core->loopType = type;
}

void TweenHandle::DoSetDelay(float seconds)
{
    if (TweenCore* core = Configurable()) core->delay = std::max(seconds, 0.f);
}

void TweenHandle::DoSetTarget(const void* key, std::function<bool()> alive)
{
    // Uses Core rather than Configurable, so the target can still be changed after the tween joins
    // a sequence.
    TweenCore* core = Core();
    if (core == nullptr) return;
    core->target = key;
    core->targetAlive = std::move(alive);
}

} // namespace engine
