/*
 * Turns an image into at most one batch of triangles: the rectangle's corners, shrunk to the
 * picture's proportions if asked, become a full or partly filled quad.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

UiGeometry::Corners Image::DrawCorners() const
{
    const UiGeometry::Corners c = rectTransform()->canvasCorners();
    if (!preserveAspect_ || !sprite_ || !sprite_->image()) return c;
    const Vector2 px = sprite_->pixelSize();
    const float w = (c[3] - c[0]).magnitude(), h = (c[1] - c[0]).magnitude();
    // Guards the divisions below; without a usable size the whole rectangle is kept.
    if (w <= 0.f || h <= 0.f || px.x <= 0.f || px.y <= 0.f) return c;
    // A 100x50 picture in a 200x200 box: fit = min(2, 4) = 2, keep = {1, 0.5}, so lo.y = 0.25 and
    // hi.y = 0.75, a centred band.
    const float fit = std::min(w / px.x, h / px.y);
    const Vector2 keep{px.x * fit / w, px.y * fit / h};
    const Vector2 lo{(1.f - keep.x) * 0.5f, (1.f - keep.y) * 0.5f}, hi{1.f - lo.x, 1.f - lo.y};
    return {UiGeometry::At(c, lo).position, UiGeometry::At(c, {lo.x, hi.y}).position, UiGeometry::At(c, hi).position,
            UiGeometry::At(c, {hi.x, lo.y}).position};
}

void Image::Build(std::vector<UiDraw>& out, float) const
{
    // Must come first, as DrawCorners uses the RectTransform unchecked.
    if (rectTransform() == nullptr) return;
    UiDraw draw;
    draw.color = EffectiveColor();
    if (draw.color.a <= 0.f) return;
    if (sprite_) draw.picture = sprite_->image();
    const UiGeometry::Corners corners = DrawCorners();
    if (type_ == Type::Filled) {
        UiGeometry::Filled(corners, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_, draw.vertices);
    } else {
        UiGeometry::Quad(corners, draw.vertices);
    }
    if (!draw.vertices.empty()) out.push_back(std::move(draw));
}

} // namespace engine
