#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// A tween of one value reached through a getter and a setter. The start value is
// read when the tween first plays (after its delay) unless it was given up front.
template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end)
        : m_getter(std::move(getter)), m_setter(std::move(setter)), m_end(std::move(end))
    {
    }

    void SetStart(T start)
    {
        m_start = std::move(start);
        m_hasStart = true;
    }
    void SetEnd(T end) { m_end = std::move(end); }

protected:
    const T& Start() const { return m_start; }
    const T& End() const { return m_end; }
    // The value at eased progress `progress` of one cycle.
    virtual T ValueAt(float progress) const { return TweenValue<T>::Lerp(m_start, m_end, progress); }

    void Render(double /*from*/, double to, bool /*fire*/) override
    {
        if (!TargetAlive()) {
            MarkLost();
            return;
        }
        if (!m_hasStart) SetStart(m_getter());
        const LoopPoint point = Locate(to);
        float progress = duration > 0.f ? static_cast<float>(point.within / duration) : 1.f;
        if (point.reversed) progress = 1.f - progress;
        const T value = ValueAt(Easing::Evaluate(ease, progress));
        m_setter(snapping ? TweenValue<T>::Snap(value) : value);
    }

private:
    Getter m_getter;
    Setter m_setter;
    T m_start{};
    T m_end;
    bool m_hasStart = false;
};

} // namespace engine
