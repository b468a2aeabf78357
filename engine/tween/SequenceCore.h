#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks. Children sit at absolute start times; the
// timeline is shown by moving every child to (sequence time - child start).
class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    bool IsSequence() const override { return true; }

    // Places a child (owned by the caller's slot table, kept as slot index) at `start`.
    void AddChild(std::uint32_t slot, TweenCore* child, double start);
    void AddCallback(double at, std::function<void()> callback);
    // Moves everything placed so far `by` seconds later (used by the prepend operations).
    void ShiftAll(double by);
    void ExtendTo(double length);

    double Length() const { return duration; }
    double LastStart() const { return lastStart_; }
    const std::vector<std::uint32_t>& ChildSlots() const { return slots_; }

    bool TargetAlive() const override;
    bool UsesTarget(const void* key) const override;

protected:
    void Render(double from, double to, bool fire) override;
    void OnRewind() override;

private:
    struct Child {
        TweenCore* core = nullptr;
        double start = 0.0;
        double length = 0.0;
        double shown = 0.0;
        bool touched = false;
    };
    struct Callback {
        double at = 0.0;
        std::function<void()> call;
    };

    void RenderCycle(double from, double to, bool fire);
    void RenderTimeline(double to, bool reversed, bool fire);
    bool FireUpTo(double to, bool forward, bool fire);
    void ShowChildren(double time, bool forward, bool fire);
    bool ShowChild(Child& child, double time, bool fire);
    void RewindChildren();
    double Eased(double time) const;

    std::vector<Child> children_;
    std::vector<std::uint32_t> slots_;
    std::vector<Callback> callbacks_;
    double lastStart_ = 0.0;
    double reached_ = kBeforeStart; // furthest timeline point of the current pass
};

} // namespace engine
