#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
HorizontalAlign AlignOf(TextAnchor a)
{
    const int column = static_cast<int>(a) % 3;
    return column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
}
} // namespace

void Text::Rasterize(float ppu, Vector2 rectSize, int outlinePx) const
{
    TextStyle style;
    style.bold = fontStyle_ == FontStyle::Bold;
    style.align = AlignOf(alignment_);
    style.wrapWidth = wrap_ == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(rectSize.x * ppu)) : 0;
    int size = bestFit_ ? bestMax_ : fontSize_;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
    if (cache_.text == text_ && cache_.style == style && cache_.outline == outlinePx) return;
    cache_.text = text_;
    cache_.style = style;
    cache_.outline = outlinePx;
    std::shared_ptr<Bitmap> fill = TextRasterizer::Render(text_, style);
    // Best fit: step the size down until the text fits the rectangle's height (and width when it does not wrap).
    auto tooBig = [&](const std::shared_ptr<Bitmap>& b) {
        if (!b) return false;
        return static_cast<float>(b->height()) > rectSize.y * ppu + 0.5f ||
               (style.wrapWidth == 0 && static_cast<float>(b->width()) > rectSize.x * ppu + 0.5f);
    };
    while (bestFit_ && size > bestMin_ && tooBig(fill)) {
        size = std::max(bestMin_, size - std::max(1, size / 10));
        TextStyle smaller = style;
        smaller.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
        fill = TextRasterizer::Render(text_, smaller);
        if (size == bestMin_) break;
    }
    cache_.fontSize = size;
    cache_.fill = fill;
    cache_.rim = nullptr;
    if (outlinePx > 0 && fill) {
        TextStyle rim = style;
        rim.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
        rim.outline = outlinePx;
        // The rim's glyphs are wider by the outline on each side: the same room plus that keeps
        // its lines breaking where the fill's do.
        if (rim.wrapWidth > 0) rim.wrapWidth += 2 * outlinePx;
        cache_.rim = TextRasterizer::Render(text_, rim);
    }
    ++cache_.version;
}

Vector2 Text::UnitSize(const Bitmap& picture, float ppu) const
{
    const Rect r = rectTransform()->rect();
    return {static_cast<float>(picture.width()) / ppu / r.width, static_cast<float>(picture.height()) / ppu / r.height};
}

Vector2 Text::Aligned(Vector2 size) const
{
    // The alignment's column picks left/centre/right, its row top/middle/bottom.
    const int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    return {(1.f - size.x) * 0.5f * static_cast<float>(column), (1.f - size.y) * 0.5f * static_cast<float>(2 - row)};
}

void Text::Place(std::vector<UiDraw>& out, const std::shared_ptr<Bitmap>& picture, Color color, Vector2 lo,
                 Vector2 size) const
{
    const UiGeometry::Corners rect = rectTransform()->canvasCorners();
    const UiGeometry::Corners at{
        UiGeometry::At(rect, lo).position, UiGeometry::At(rect, {lo.x, lo.y + size.y}).position,
        UiGeometry::At(rect, lo + size).position, UiGeometry::At(rect, {lo.x + size.x, lo.y}).position};
    UiDraw draw;
    draw.picture = picture;
    draw.pictureVersion = cache_.version;
    draw.color = color;
    UiGeometry::Quad(at, draw.vertices);
    out.push_back(std::move(draw));
}

void Text::Build(std::vector<UiDraw>& out, float ppu) const
{
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || text_.empty() || ppu <= 0.f) return;
    const Rect r = rt->rect();
    if (r.width <= 0.f || r.height <= 0.f) return;
    const Color color = EffectiveColor();
    if (color.a <= 0.f) return;
    const Outline* outline = gameObject()->GetComponent<Outline>();
    const bool rim = outline != nullptr && outline->enabled();
    const Vector2 d = rim ? outline->effectDistance() : Vector2{};
    const float reach = std::max(std::fabs(d.x), std::fabs(d.y));
    const int outlinePx = rim ? std::max(1, static_cast<int>(std::lround(reach * ppu))) : 0;
    Rasterize(ppu, r.size(), outlinePx);
    if (!cache_.fill) return;
    const Vector2 fillSize = UnitSize(*cache_.fill, ppu);
    if (!cache_.rim) {
        Place(out, cache_.fill, color, Aligned(fillSize), fillSize);
        return;
    }
    // The rim picture is larger by the outline on every side; the glyphs sit in its middle.
    const Vector2 rimSize = UnitSize(*cache_.rim, ppu);
    const Vector2 rimAt = Aligned(rimSize);
    Color c = outline->effectColor();
    if (outline->useGraphicAlpha()) c.a *= color.a;
    Place(out, cache_.rim, c, rimAt, rimSize);
    const float grow = static_cast<float>(outlinePx) / ppu;
    Place(out, cache_.fill, color, rimAt + Vector2{grow / r.width, grow / r.height}, fillSize);
}

} // namespace engine
