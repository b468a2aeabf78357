#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Easing.h"

namespace engine {

void SequenceCore::AddChild(std::uint32_t slot, TweenCore* child, double start)
{
    child->nested = true;
    if (child->loops < 0) child->loops = 1; // a child repeating forever would never let the timeline end
    Child entry{child, start, child->TotalDuration(), 0.0, false};
    // Kept sorted by start; children starting together keep the order they were added in.
    auto at = std::upper_bound(children_.begin(), children_.end(), start,
                               [](double s, const Child& c) { return s < c.start; });
    children_.insert(at, entry);
    slots_.push_back(slot);
    lastStart_ = start;
    ExtendTo(start + entry.length);
}

void SequenceCore::AddCallback(double at, std::function<void()> callback)
{
    auto pos = std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                                [](double s, const Callback& c) { return s < c.at; });
    callbacks_.insert(pos, Callback{at, std::move(callback)});
    lastStart_ = at;
    ExtendTo(at);
}

void SequenceCore::ShiftAll(double by)
{
    for (Child& child : children_) child.start += by;
    for (Callback& callback : callbacks_) callback.at += by;
    ExtendTo(duration + by);
}

void SequenceCore::ExtendTo(double length) { duration = std::max(duration, static_cast<float>(length)); }

bool SequenceCore::TargetAlive() const
{
    if (!TweenCore::TargetAlive()) return false;
    return std::all_of(children_.begin(), children_.end(), [](const Child& c) { return c.core->TargetAlive(); });
}

bool SequenceCore::UsesTarget(const void* key) const
{
    if (TweenCore::UsesTarget(key)) return true;
    return std::any_of(children_.begin(), children_.end(), [key](const Child& c) { return c.core->UsesTarget(key); });
}

double SequenceCore::Eased(double time) const
{
    if (time < 0.0 || duration <= 0.f || ease == Ease::Linear) return time;
    // Overshooting curves are held inside the timeline so its end callbacks are not crossed twice.
    const double eased = duration * static_cast<double>(Easing::Evaluate(ease, static_cast<float>(time / duration)));
    return std::clamp(eased, 0.0, static_cast<double>(duration));
}

void SequenceCore::Render(double from, double to, bool fire)
{
    if (from != kBeforeStart && to < from) {
        // Going back in time: start over and replay silently up to the new position.
        RewindChildren();
        from = kBeforeStart;
        fire = false;
    }
    if (duration <= 0.f) {
        RenderTimeline(0.0, false, fire);
        return;
    }
    RenderCycle(from, to, fire);
}

void SequenceCore::RenderCycle(double from, double to, bool fire)
{
    const LoopPoint first = from == kBeforeStart ? LoopPoint{} : Locate(from);
    const LoopPoint last = Locate(to);
    for (std::int64_t loop = first.loop; loop <= last.loop; ++loop) {
        // A restart begins the timeline afresh; a yoyo turn carries on from the turning point.
        if (loop > first.loop && loopType == LoopType::Restart) RewindChildren();
        const double b = loop == last.loop ? last.within : duration;
        const bool reversed = loopType == LoopType::Yoyo && loop % 2 == 1;
        RenderTimeline(reversed ? duration - b : b, reversed, fire);
        if (IsLost() || killed) return;
    }
}

void SequenceCore::RenderTimeline(double to, bool reversed, bool fire)
{
    to = Eased(to);
    if (!FireUpTo(to, !reversed, fire)) return;
    ShowChildren(to, !reversed, fire);
}

// Fires the callbacks between the furthest point this pass has reached and `to`, showing
// the children at each callback's time first. Curves that swing back and forth therefore
// fire each callback once. Returns false when the sequence died meanwhile.
bool SequenceCore::FireUpTo(double to, bool forward, bool fire)
{
    const std::size_t count = callbacks_.size();
    for (std::size_t n = 0; fire && n < count; ++n) {
        const Callback& callback = callbacks_[forward ? n : count - 1 - n];
        const bool crossed =
            forward ? (reached_ < callback.at && callback.at <= to) : (to <= callback.at && callback.at < reached_);
        if (!crossed) continue;
        reached_ = callback.at;
        ShowChildren(callback.at, forward, true);
        if (IsLost()) return false;
        if (callback.call) callback.call();
        if (killed) return false;
    }
    reached_ = forward ? std::max(reached_, to) : std::min(reached_, to);
    return true;
}

void SequenceCore::ShowChildren(double time, bool forward, bool fire)
{
    const std::size_t count = children_.size();
    for (std::size_t n = 0; n < count; ++n) {
        Child& child = children_[forward ? n : count - 1 - n];
        if (!child.touched && time < child.start) continue;
        if (!ShowChild(child, time, fire)) {
            MarkLost();
            return;
        }
    }
}

bool SequenceCore::ShowChild(Child& child, double time, bool fire)
{
    const double local = std::clamp(time - child.start, 0.0, child.length);
    if (child.touched && local == child.shown) return true;
    child.touched = true;
    child.shown = local;
    child.core->MoveTo(local, fire);
    return !child.core->IsLost();
}

void SequenceCore::RewindChildren()
{
    reached_ = kBeforeStart;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (!it->touched) continue;
        it->core->Rewind();
        it->touched = false;
        it->shown = 0.0;
    }
}

void SequenceCore::OnRewind() { RewindChildren(); }

} // namespace engine
