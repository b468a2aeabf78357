#pragma once

#include <utility>

#include "engine/tween/PunchShape.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// Knocks a value away from where it rests and lets it swing back there, each swing
// smaller than the last. It always ends on the value it started from.
template <class T> class PunchTween : public ValueTween<T> {
public:
    PunchTween(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T punch, PunchShape shape)
        : ValueTween<T>(std::move(getter), std::move(setter), T{}), punch_(std::move(punch)), shape_(shape)
    {
        this->ease = Ease::Linear;
    }

protected:
    T ValueAt(float progress) const override
    {
        return TweenValue<T>::Offset(this->Start(), punch_, shape_.At(progress));
    }

private:
    T punch_;
    PunchShape shape_;
};

} // namespace engine
