#include "engine/render/SpriteRenderer.h"

namespace engine {

LocalBounds SpriteRenderer::localBounds() const
{
    if (!sprite_) return {};
    const Vector2 size = sprite_->worldSize();
    const Vector2 pivot = sprite_->pivot();
    // The quad spans [-pivot, 1 - pivot] of its size; a sliver of depth keeps the box non-empty.
    return {{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.f}, {size.x * 0.5f, size.y * 0.5f, 0.01f}};
}

} // namespace engine
