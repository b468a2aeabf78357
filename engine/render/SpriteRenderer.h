#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite on a flat quad facing the camera's side (-z), tinted by `color`.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y)
    {
        flipX_ = x;
        flipY_ = y;
    }
    // Drawn later (on top) among sprites at the same distance.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    LocalBounds localBounds() const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
};

} // namespace engine
