#pragma once
#include "engine/tween/TweenManager.h"

namespace engine {

// The game's tween library: one manager, advanced by the engine in the tween phase
// of every frame (after routines, before end-of-frame destroys). It hooks itself into
// the running engine on first use; tweens left over from an engine that was shut
// down are dropped silently when the next engine starts using it.
class Tweens {
public:
    static TweenManager& Manager();

    // Start-up: back to the library defaults (OutQuad, following the time scale) with room reserved.
    static void Init(int tweens, int sequences)
    {
        Manager().SetDefaultEase(Ease::OutQuad);
        Manager().SetDefaultIndependentUpdate(false);
        Manager().SetCapacity(tweens, sequences);
    }

    static void SetCapacity(int tweens, int sequences) { Manager().SetCapacity(tweens, sequences); }
    static void SetDefaultEase(Ease ease) { Manager().SetDefaultEase(ease); }
    static void SetDefaultIndependentUpdate(bool independent) { Manager().SetDefaultIndependentUpdate(independent); }

    template <typename Getter, typename Setter, typename T = TweenManager::ValueOf<Getter>>
    static Tween To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration)
    {
        return Manager().To(std::move(getter), std::move(setter), std::move(end), duration);
    }
    template <typename Getter, typename Setter, typename T = TweenManager::ValueOf<Getter>>
    static Tween FromTo(Getter getter, Setter setter, std::type_identity_t<T> start, std::type_identity_t<T> end,
                        float duration)
    {
        return Manager().FromTo(std::move(getter), std::move(setter), std::move(start), std::move(end), duration);
    }
    template <typename Getter, typename Setter, typename T = TweenManager::ValueOf<Getter>>
    static Tween Punch(Getter getter, Setter setter, std::type_identity_t<T> punch, float duration, int vibrato = 10,
                       float elasticity = 1.f)
    {
        return Manager().Punch(std::move(getter), std::move(setter), std::move(punch), duration, vibrato, elasticity);
    }
    static Sequence NewSequence() { return Manager().NewSequence(); }

    static int KillById(const std::string& id, bool complete = false) { return Manager().KillById(id, complete); }
    static int Kill(const void* target, bool complete = false) { return Manager().KillByTarget(target, complete); }
    static int KillAll(bool complete = false) { return Manager().KillAll(complete); }
    static bool IsTweening(const void* target) { return Manager().IsTweening(target); }
};

} // namespace engine
