/*
 * Shapes a punch as half sine waves of alternating sign under a linear fade.
 */
#include "engine/tween/PunchShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchShape::PunchShape(int vibrato, float elasticity)
    : vibrato_(std::max(vibrato, 1)), elasticity_(std::clamp(elasticity, 0.f, 1.f))
{ }

float PunchShape::At(float t) const
{
    if (t <= 0.f || t >= 1.f) return 0.f;
    // With vibrato 4, t = 0.375 gives phase 1.5: the middle of swing 1, a backward one, so the
    // result is -0.625 * elasticity.
    const float phase = t * static_cast<float>(vibrato_);
    const float swing = std::floor(phase);
    const float lobe = std::sin((phase - swing) * std::numbers::pi_v<float>);
    const bool forward = static_cast<int>(swing) % 2 == 0;
    return lobe * (1.f - t) * (forward ? 1.f : -elasticity_);
}

} // namespace engine
