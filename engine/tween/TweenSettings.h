#pragma once
#include "engine/tween/TweenHandle.h"
#include <functional>
#include <string>
#include <utility>

namespace engine {

// The settings tweens and sequences share, chainable: tween.SetEase(...).SetLoops(...).
template <typename Self> class TweenSettings : public TweenHandle {
public:
    TweenSettings() = default;

    Self& SetId(std::string id)
    {
        if (TweenCore* c = Core()) c->id = std::move(id);
        return self();
    }
    Self& SetEase(Ease ease)
    {
        if (TweenCore* c = Core()) c->ease = ease;
        return self();
    }
    // loops: how many cycles, -1 for forever. Inside a sequence a forever child plays once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        DoSetLoops(loops, type);
        return self();
    }
    Self& SetDelay(float seconds)
    {
        DoSetDelay(seconds);
        return self();
    }
    // true: advances with the real frame time, ignoring the time scale.
    Self& SetUpdate(bool independentOfTimeScale)
    {
        if (TweenCore* c = Core()) c->independentUpdate = independentOfTimeScale;
        return self();
    }
    // What the tween animates: kill-by-target finds it, and once `alive` answers false
    // the tween is dropped without touching the target or running callbacks.
    Self& SetTarget(const void* key, std::function<bool()> alive = {})
    {
        DoSetTarget(key, std::move(alive));
        return self();
    }
    Self& OnComplete(std::function<void()> callback)
    {
        if (TweenCore* c = Core()) c->onComplete = std::move(callback);
        return self();
    }
    Self& OnUpdate(std::function<void()> callback)
    {
        if (TweenCore* c = Core()) c->onUpdate = std::move(callback);
        return self();
    }
    Self& Pause()
    {
        DoPause(true);
        return self();
    }
    Self& Play()
    {
        DoPause(false);
        return self();
    }
    // Shows the tween at `seconds` (delay excluded) without running callbacks.
    // It stays paused there unless andPlay.
    Self& Goto(float seconds, bool andPlay = false)
    {
        DoGoto(seconds, andPlay);
        return self();
    }

protected:
    TweenSettings(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : TweenHandle(manager, index, generation)
    { }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

} // namespace engine
