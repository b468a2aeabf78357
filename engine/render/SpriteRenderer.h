#pragma once
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

// How many mirrored copies of a picture a camera needs on each side (along the picture's own x)
// to see no edge of it.
struct SideCopies {
    int left = 0, right = 0;
    bool operator==(const SideCopies&) const = default;
};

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

    // A backdrop: mirrored copies of the picture left and right of it, as many as the camera
    // needs, so a screen wider than the picture sees no edge. Off by default.
    bool mirroredSides() const { return mirroredSides_; }
    void SetMirroredSides(bool on) { mirroredSides_ = on; }
    // The copies `camera` needs (none when mirrored sides are off; at most kMostCopies a side).
    SideCopies SideCopiesFor(const Camera& camera) const;
    static constexpr int kMostCopies = 8;

    LocalBounds localBounds() const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
    bool mirroredSides_ = false;
};

} // namespace engine
