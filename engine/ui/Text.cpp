#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {
namespace {
HorizontalAlign AlignOf(TextAnchor a)
{
    const int column = static_cast<int>(a) % 3;
    return column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
}
} // namespace

void Text::Rasterize(float ppu, Vector2 rectSize, int outlinePx, int shadowPx) const
{
    TextStyle style;
    style.bold = fontStyle_ == FontStyle::Bold;
    style.align = AlignOf(alignment_);
    style.wrapWidth = wrap_ == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(rectSize.x * ppu)) : 0;
    int size = bestFit_ ? std::min(fontSize_, bestMax_) : fontSize_;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
    // A fitted text depends on its box and its least size too: a new screen shape fits it again.
    const Vector2 fitBox = bestFit_ ? rectSize : Vector2{};
    const int fitMin = bestFit_ ? bestMin_ : 0;
    if (cache_.text == text_ && cache_.style == style && cache_.outline == outlinePx && cache_.shadow == shadowPx &&
        cache_.fitBox == fitBox && cache_.fitMin == fitMin)
        return;
    cache_.text = text_;
    cache_.style = style;
    cache_.outline = outlinePx;
    cache_.shadow = shadowPx;
    cache_.fitBox = fitBox;
    cache_.fitMin = fitMin;
    std::shared_ptr<Bitmap> fill = TextRasterizer::Render(text_, style);
    // Best fit: step the size down until the text fits the rectangle: its height, and its width
    // without a word broken in two by the wrapping.
    const float roomX = rectSize.x * ppu + 0.5f, roomY = rectSize.y * ppu + 0.5f;
    auto tooBig = [&](const std::shared_ptr<Bitmap>& b, const TextStyle& at) {
        if (!b) return false;
        if (static_cast<float>(b->height()) > roomY || static_cast<float>(b->width()) > roomX) return true;
        return at.wrapWidth > 0 && static_cast<float>(TextRasterizer::WidestWord(text_, at)) > roomX;
    };
    TextStyle fitted = style;
    while (bestFit_ && size > bestMin_ && tooBig(fill, fitted)) {
        size = std::max(bestMin_, size - std::max(1, size / 10));
        fitted.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
        fill = TextRasterizer::Render(text_, fitted);
        if (size == bestMin_) break;
    }
    cache_.fontSize = size;
    cache_.fill = fill;
    // The rims: the glyphs drawn thicker by so many pixels (the outline, then the halo beyond it).
    auto rim = [&](int px) -> std::shared_ptr<Bitmap> {
        if (px <= 0 || !fill) return nullptr;
        TextStyle thick = style;
        thick.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
        thick.outline = px;
        // The rim's glyphs are wider by the rim on each side: the same room plus that keeps its
        // lines breaking where the fill's do.
        if (thick.wrapWidth > 0) thick.wrapWidth += 2 * px;
        return TextRasterizer::Render(text_, thick);
    };
    cache_.rim = rim(outlinePx);
    cache_.halo = shadowPx > 0 ? rim(outlinePx + shadowPx) : nullptr;
    ++cache_.version;
}

Vector2 Text::preferredSize() const
{
    TextStyle style;
    style.bold = fontStyle_ == FontStyle::Bold;
    style.pixelSize = std::max(1, fontSize_);
    return TextRasterizer::Measure(text_, style);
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
    auto pixels = [ppu](float units) { return std::max(1, static_cast<int>(std::lround(units * ppu))); };
    const Outline* outline = gameObject()->GetComponent<Outline>();
    const bool rim = outline != nullptr && outline->enabled();
    const Vector2 d = rim ? outline->effectDistance() : Vector2{};
    const int outlinePx = rim ? pixels(std::max(std::fabs(d.x), std::fabs(d.y))) : 0;
    const Shadow* shadow = gameObject()->GetComponent<Shadow>();
    const bool halo = shadow != nullptr && shadow->enabled();
    const int shadowPx = halo ? pixels(shadow->width()) : 0;
    Rasterize(ppu, r.size(), outlinePx, shadowPx);
    if (!cache_.fill) return;
    // The largest picture is placed by the alignment; each one is larger than the glyphs by its
    // rim on every side, so the glyphs sit in the middle of all of them.
    const std::shared_ptr<Bitmap>& largest = cache_.halo ? cache_.halo : cache_.rim ? cache_.rim : cache_.fill;
    const Vector2 toUnits{1.f / (ppu * r.width), 1.f / (ppu * r.height)};
    const Vector2 glyphsAt = Aligned(UnitSize(*largest, ppu)) + toUnits * static_cast<float>(outlinePx + shadowPx);
    auto at = [&](int margin) { return glyphsAt - toUnits * static_cast<float>(margin); };
    auto faded = [&](Color c, bool followsText) {
        if (followsText) c.a *= color.a;
        return c;
    };
    if (cache_.halo) {
        const Vector2 shift{shadow->offset().x / r.width, shadow->offset().y / r.height};
        Place(out, cache_.halo, faded(shadow->effectColor(), shadow->useGraphicAlpha()),
              at(outlinePx + shadowPx) + shift, UnitSize(*cache_.halo, ppu));
    }
    if (cache_.rim)
        Place(out, cache_.rim, faded(outline->effectColor(), outline->useGraphicAlpha()), at(outlinePx),
              UnitSize(*cache_.rim, ppu));
    Place(out, cache_.fill, color, glyphsAt, UnitSize(*cache_.fill, ppu));
}

} // namespace engine
