#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value reached through a getter and a setter. The start value is
// read when the tween first plays (after its delay) unless it was given up front.
template <class T> class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end))
    { }

    void SetStart(T start)
    {
        start_ = std::move(start);
        hasStart_ = true;
    }
    void SetEnd(T end) { end_ = std::move(end); }

protected:
    const T& Start() const { return start_; }
    const T& End() const { return end_; }
    // The value at eased progress `progress` of one cycle.
    virtual T ValueAt(float progress) const { return TweenValue<T>::Lerp(start_, end_, progress); }

    void Render(double /*from*/, double to, bool /*fire*/) override
    {
        if (!TargetAlive()) {
            MarkLost();
            return;
        }
        if (!hasStart_) SetStart(getter_());
        const LoopPoint point = Locate(to);
        float progress = duration > 0.f ? static_cast<float>(point.within / duration) : 1.f;
        if (point.reversed) progress = 1.f - progress;
        const T value = ValueAt(Easing::Evaluate(ease, progress));
        setter_(snapping ? TweenValue<T>::Snap(value) : value);
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool hasStart_ = false;
};

} // namespace engine
