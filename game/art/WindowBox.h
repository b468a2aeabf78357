#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"

// The rounded box of a window with its soft drop shadow, painted for one size (in canvas
// units) so that its corners stay round however wide or tall the window is. The picture is
// white: the window's image colour gives it its tint. Pictures are kept by size.
class WindowBox {
public:
    static constexpr float kCornerRadius = 48.f;
    // How far the shadow reaches beyond the box, and how far it drops.
    static constexpr float kShadowReach = 28.f;
    static constexpr float kShadowDrop = 14.f;

    // The picture covers the box and its shadow: size + 2 * kShadowReach each way.
    static std::shared_ptr<const engine::Sprite> For(engine::Vector2 size);
    // Paints the picture for `size` ahead of its window, kept packed until the window first shows
    // it: unpacking takes a fraction of painting it again, and the packed box a small part of its pixels.
    static void PaintAhead(engine::Vector2 size);
    static engine::Vector2 PictureSize(engine::Vector2 size);
};
