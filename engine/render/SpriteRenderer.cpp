#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

LocalBounds SpriteRenderer::localBounds() const
{
    if (!sprite_) return {};
    const Vector2 size = sprite_->worldSize();
    const Vector2 pivot = sprite_->pivot();
    // The quad spans [-pivot, 1 - pivot] of its size; a sliver of depth keeps the box non-empty.
    return {{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.f}, {size.x * 0.5f, size.y * 0.5f, 0.01f}};
}

SideCopies SpriteRenderer::SideCopiesFor(const Camera& camera) const
{
    if (!mirroredSides_ || !sprite_) return {};
    // The picture's left and right edges through its middle, across the camera's view (0..1).
    const LocalBounds quad = localBounds();
    const Vector3 halfWidth{quad.extents.x, 0.f, 0.f};
    const float a = camera.WorldToViewportPoint(transform()->TransformPoint(quad.center - halfWidth)).x;
    const float b = camera.WorldToViewportPoint(transform()->TransformPoint(quad.center + halfWidth)).x;
    const float lo = std::min(a, b), hi = std::max(a, b), width = hi - lo;
    if (!(width > 1e-4f)) return {};
    auto copies = [width](float gap) { return std::clamp(static_cast<int>(std::ceil(gap / width)), 0, kMostCopies); };
    const SideCopies onScreen{copies(lo), copies(1.f - hi)};
    // A picture turned round has its own left on the screen's right.
    return a <= b ? onScreen : SideCopies{onScreen.right, onScreen.left};
}

} // namespace engine
