/*
 * Turns an absolute playback position into what a tween shows and which callbacks run. MoveTo is
 * the central step: it clamps the position, takes off the delay and passes the old and new play
 * positions to the subclass's Render. Complete and Rewind are built on the same position and
 * flags.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

double TweenCore::PlayDuration() const
{
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(std::max(duration, 0.f)) * EffectiveLoops();
}

double TweenCore::TotalDuration() const { return static_cast<double>(std::max(delay, 0.f)) + PlayDuration(); }

bool TweenCore::TargetAlive() const { return !targetAlive || targetAlive(); }

// With a cycle of 2 s and 3 loops, position 5 gives loop 2 and 1 s within it, while 4 gives loop 1
// and 2 s, the end of that cycle.
TweenCore::LoopPoint TweenCore::Locate(double playPosition) const
{
    LoopPoint point;
    const double cycle = duration;
    if (cycle <= 0.0) {
        point.within = 0.0;
        return point;
    }
    // A position exactly on a cycle boundary belongs to the end of the cycle before it,
    // so a finished cycle shows its end value rather than jumping to the next start.
    if (playPosition > 0.0) point.loop = static_cast<std::int64_t>(std::ceil(playPosition / cycle)) - 1;
    const int total = EffectiveLoops();
    // A negative total repeats forever and has no last loop to hold to.
    if (total > 0) point.loop = std::min<std::int64_t>(point.loop, total - 1);
    point.loop = std::max<std::int64_t>(point.loop, 0);
    point.within = std::clamp(playPosition - static_cast<double>(point.loop) * cycle, 0.0, cycle);
    point.reversed = loopType == LoopType::Yoyo && (point.loop % 2) == 1;
    return point;
}

void TweenCore::MoveTo(double position, bool fire)
{
    const double clamped = std::clamp(position, 0.0, TotalDuration());
    const double wait = std::max(delay, 0.f);
    const double from = started_ ? position_ - wait : kBeforeStart;
    const double to = clamped - wait;
    position_ = clamped;
    if (to < 0.0) {
        // Inside the delay: a tween that already ran shows its start again, others stay untouched.
        if (started_) Render(std::max(from, 0.0), 0.0, false);
        return;
    }
    started_ = true;
    Render(from, to, fire);
    if (!fire || lost_ || killed) return;
    if (onUpdate) onUpdate();
    // Checks killed again because onUpdate may have killed the tween. The flag is set before the
    // callback, so a nested MoveTo cannot run onComplete twice.
    if (IsComplete() && !completeFired_ && !killed) {
        completeFired_ = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Complete()
{
    double end = TotalDuration();
    if (IsInfinite()) {
        const double wait = std::max(delay, 0.f);
        const LoopPoint point = Locate(std::max(position_ - wait, 0.0));
        // Repeating forever with a 2 s cycle, a play position of 5 is in loop 2 and ends at 6.
        end = wait + static_cast<double>(point.loop + 1) * duration;
    }
    MoveTo(end, true);
    // An endless tween does not count as complete in MoveTo, so its onComplete runs here.
    if (!completeFired_ && !lost_) {
        completeFired_ = true;
        if (onComplete) onComplete();
    }
}

void TweenCore::Rewind()
{
    // Shows the start silently before the state is cleared; lost_ and paused keep their values.
    if (started_) Render(std::max(position_ - std::max(delay, 0.f), 0.0), 0.0, false);
    OnRewind();
    position_ = 0.0;
    started_ = false;
    completeFired_ = false;
}

} // namespace engine
