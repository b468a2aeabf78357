#pragma once
#include "engine/tween/TweenSettings.h"

namespace engine {

// Handle to a tween of one value (made by TweenManager/Tweens::To and the shortcuts).
class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    // Rounds every shown value to whole numbers.
    Tween& SetSnapping(bool snap);

private:
    friend class TweenManager;
    Tween(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : TweenSettings(manager, index, generation)
    { }
};

} // namespace engine
