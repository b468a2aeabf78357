#pragma once
#include "engine/tween/PunchTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Owns and advances tweens and sequences. Handles refer to slots by index and
// generation, so a killed tween's handle goes quiet instead of dangling. Killed
// tweens are freed only once no advance or kill is running, so a callback may
// kill anything, itself included.
class TweenManager {
public:
    template <typename Getter>
    using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Reserves room for this many tweens and sequences at once; more still work
    // (the pool grows, with a warning).
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return m_tweenCapacity; }
    int SequenceCapacity() const { return m_sequenceCapacity; }

    void SetDefaultEase(Ease ease) { m_defaultEase = ease; }
    Ease DefaultEase() const { return m_defaultEase; }
    // New tweens and sequences made after this ignore the time scale (or follow it again).
    void SetDefaultIndependentUpdate(bool independent) { m_defaultIndependent = independent; }
    bool DefaultIndependentUpdate() const { return m_defaultIndependent; }

    // Tweens the value behind getter/setter from what it is when the tween starts to `end`.
    template <typename Getter, typename Setter, typename T = ValueOf<Getter>>
    Tween To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration)
    {
        auto core = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end));
        return MakeTween(std::move(core), duration, m_defaultEase);
    }
    // Same, from a given start value instead of the current one.
    template <typename Getter, typename Setter, typename T = ValueOf<Getter>>
    Tween FromTo(Getter getter, Setter setter, std::type_identity_t<T> start, std::type_identity_t<T> end,
                 float duration)
    {
        auto core = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end));
        core->SetStart(std::move(start));
        return MakeTween(std::move(core), duration, m_defaultEase);
    }
    // Swings the value away by `punch` and back to where it started (see PunchShape).
    template <typename Getter, typename Setter, typename T = ValueOf<Getter>>
    Tween Punch(Getter getter, Setter setter, std::type_identity_t<T> punch, float duration, int vibrato = 10,
                float elasticity = 1.f)
    {
        auto core = std::make_unique<PunchTween<T>>(std::move(getter), std::move(setter), std::move(punch),
                                                    PunchShape(vibrato, elasticity));
        return MakeTween(std::move(core), duration, Ease::Linear);
    }
    Sequence NewSequence();

    // One frame: tweens that ignore the time scale get unscaledDeltaTime, the rest deltaTime.
    void Advance(float deltaTime, float unscaledDeltaTime);

    // Each returns how many tweens or sequences it killed.
    int KillById(const std::string& id, bool complete = false);
    // Tweens with that target, and sequences holding a tween with it.
    int KillByTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);

    int ActiveCount() const;
    bool IsTweening(const void* target) const;

    // For the handles.
    enum class Placement { Append, Join, Insert, Prepend };
    TweenCore* Resolve(std::uint32_t index, std::uint32_t generation) const;
    void Kill(std::uint32_t index, std::uint32_t generation, bool complete);
    void Goto(std::uint32_t index, std::uint32_t generation, double seconds, bool andPlay);
    void Adopt(const TweenHandle& sequence, const TweenHandle& child, Placement placement, double at);

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        std::uint32_t generation = 1;
    };
    // Keeps frees away while tween code may still be on the stack.
    class BusyScope {
    public:
        explicit BusyScope(TweenManager& manager) : m_manager(manager) { ++m_manager.m_busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& m_manager;
    };

    Tween MakeTween(std::unique_ptr<TweenCore> core, float duration, Ease ease);
    std::uint32_t Register(std::unique_ptr<TweenCore> core);
    void CountIn(bool sequence);
    void KillTree(std::uint32_t index);
    void Free(std::uint32_t index);
    void Sweep();
    template <typename Match>
    int KillMatching(Match match, bool complete);
    TweenCore* NestableChild(const TweenHandle& child, const TweenCore* sequence) const;

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_active; // top-level tweens in creation order
    int m_tweenCapacity = 0;
    int m_sequenceCapacity = 0;
    int m_liveTweens = 0;
    int m_liveSequences = 0;
    int m_busy = 0;
    bool m_needsSweep = false;
    Ease m_defaultEase = Ease::OutQuad;
    bool m_defaultIndependent = false;
};

} // namespace engine
