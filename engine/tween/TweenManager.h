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
    template <typename Getter> using ValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Reserves room for this many tweens and sequences at once; more still work
    // (the pool grows, with a warning).
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }

    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease DefaultEase() const { return defaultEase_; }
    // New tweens and sequences made after this ignore the time scale (or follow it again).
    void SetDefaultIndependentUpdate(bool independent) { defaultIndependent_ = independent; }
    bool DefaultIndependentUpdate() const { return defaultIndependent_; }

    // Tweens the value behind getter/setter from what it is when the tween starts to `end`.
    template <typename Getter, typename Setter, typename T = ValueOf<Getter>>
    Tween To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration)
    {
        auto core = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end));
        return MakeTween(std::move(core), duration, defaultEase_);
    }
    // Same, from a given start value instead of the current one.
    template <typename Getter, typename Setter, typename T = ValueOf<Getter>>
    Tween FromTo(Getter getter, Setter setter, std::type_identity_t<T> start, std::type_identity_t<T> end,
                 float duration)
    {
        auto core = std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), std::move(end));
        core->SetStart(std::move(start));
        return MakeTween(std::move(core), duration, defaultEase_);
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
        explicit BusyScope(TweenManager& manager) : manager_(manager) { ++manager_.busy_; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& manager_;
    };

    Tween MakeTween(std::unique_ptr<TweenCore> core, float duration, Ease ease);
    std::uint32_t Register(std::unique_ptr<TweenCore> core);
    void CountIn(bool sequence);
    void KillTree(std::uint32_t index);
    void Free(std::uint32_t index);
    void Sweep();
    template <typename Match> int KillMatching(Match match, bool complete);
    TweenCore* NestableChild(const TweenHandle& child, const TweenCore* sequence) const;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_; // top-level tweens in creation order
    int tweenCapacity_ = 0;
    int sequenceCapacity_ = 0;
    int liveTweens_ = 0;
    int liveSequences_ = 0;
    int busy_ = 0;
    bool needsSweep_ = false;
    Ease defaultEase_ = Ease::OutQuad;
    bool defaultIndependent_ = false;
};

} // namespace engine
