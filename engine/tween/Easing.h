#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

// Evaluates the easing curves: maps normalised time t in [0, 1] to progress.
// Every curve gives 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
class Easing {
public:
    static float Evaluate(Ease ease, float t);
    static std::string_view Name(Ease ease);
    static std::optional<Ease> FromName(std::string_view name);
};

} // namespace engine
