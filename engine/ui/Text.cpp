/*
 * Turns a label's settings into textured quads, drawing glyph pictures again only when something
 * they depend on changes. Build measures the rims in pixels, has Rasterize refresh the cache
 * through a TextLook, then places halo, rim and fill from back to front. Placement works in
 * fractions of the label's rectangle, with y growing upwards. The ahead-of-time methods build the
 * same look but leave this label's cache alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Outline.h"
#include "engine/ui/PreparedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {
namespace {
// Relies on TextAnchor listing three columns per row: MiddleRight is 5, and 5 % 3 = 2 gives Right.
HorizontalAlign AlignOf(TextAnchor a)
{
    const int column = static_cast<int>(a) % 3;
    return column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
}
} // namespace

TextLook Text::LookAt(float ppu, Vector2 rectSize, Rims rims) const
{
    TextLook look;
    look.text = text_;
    // Best fit only shrinks, so it starts from the smaller size: font size 60 with a maximum of 40
    // starts at 40.
    look.size = bestFit_ ? std::min(fontSize_, bestMax_) : fontSize_;
    look.pixelsPerUnit = ppu;
    look.style.bold = fontStyle_ == FontStyle::Bold;
    look.style.align = AlignOf(alignment_);
    // At least 1, because a wrap width of 0 means no wrapping to the rasterizer.
    look.style.wrapWidth = wrap_ == HorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(rectSize.x * ppu)) : 0;
    look.style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(look.size) * ppu)));
    look.outline = rims.outline;
    look.shadow = rims.shadow;
    // A fitted text depends on its box and its least size too: a new screen shape fits it again.
    look.bestFit = bestFit_;
    // Left at zero without best fit, so resizing the box of an overflowing label keeps its look
    // equal and its pictures cached.
    look.fitBox = bestFit_ ? rectSize : Vector2{};
    look.fitMin = bestFit_ ? bestMin_ : 0;
    return look;
}

void Text::Rasterize(float ppu, Vector2 rectSize, Rims rims) const
{
    TextLook look = LookAt(ppu, rectSize, rims);
    // A fresh cache never matches: its look has rims of -1, while RimPixels gives 0 or more. A
    // failed draw is cached as well and is not tried again until the look changes.
    if (cache_.look == look) return;
    std::optional<TextPictures> ready = PreparedText::Take(look);
    cache_.pictures = ready ? std::move(*ready) : look.Draw();
    // The look is moved only after Take and Draw have used it. The version then rises so that the
    // renderer can tell the new pictures from the old.
    cache_.look = std::move(look);
    ++cache_.version;
}

Text::Rims Text::RimPixels(float ppu) const
{
    // An enabled effect gets at least one pixel, however small its width or the scale; 0 is kept
    // for a missing or disabled one.
    auto pixels = [ppu](float units) { return std::max(1, static_cast<int>(std::lround(units * ppu))); };
    Rims rims;
    const Outline* outline = gameObject()->GetComponent<Outline>();
    if (outline != nullptr && outline->enabled()) {
        const Vector2 d = outline->effectDistance();
        // The rim is equally thick all round, so the larger distance counts: (1, -2) at 1.5 pixels
        // per unit gives 3.
        rims.outline = pixels(std::max(std::fabs(d.x), std::fabs(d.y)));
    }
    const Shadow* shadow = gameObject()->GetComponent<Shadow>();
    if (shadow != nullptr && shadow->enabled()) rims.shadow = pixels(shadow->width());
    return rims;
}

std::optional<TextLook> Text::LookAhead(float ppu) const
{
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || text_.empty() || ppu <= 0.f) return std::nullopt;
    return LookAt(ppu, rt->rect().size(), RimPixels(ppu));
}

void Text::PrepareAhead(float ppu) const
{
    // Rasterize later asks PreparedText for an equal look, so the scale and box must match those
    // of the label that will be shown.
    if (const auto look = LookAhead(ppu)) PreparedText::Add(*look, look->Draw());
}

void Text::LoadGlyphsAhead(float ppu) const
{
    if (const auto look = LookAhead(ppu)) look->Draw();
}

Vector2 Text::preferredSize() const
{
    TextStyle style;
    style.bold = fontStyle_ == FontStyle::Bold;
    // Measured at one pixel per canvas unit, so the pixel result reads directly as units. Best fit
    // is not considered.
    style.pixelSize = std::max(1, fontSize_);
    return TextRasterizer::Measure(text_, style);
}

// The picture's size as a fraction of the label's rectangle: 300 pixels at 1.5 per unit in a box
// 400 wide give 0.5. It exceeds 1 when the text overflows. The rectangle must not be empty, which
// Build checks first.
Vector2 Text::UnitSize(const Bitmap& picture, float ppu) const
{
    const Rect r = rectTransform()->rect();
    return {static_cast<float>(picture.width()) / ppu / r.width, static_cast<float>(picture.height()) / ppu / r.height};
}

Vector2 Text::Aligned(Vector2 size) const
{
    // The alignment's column picks left/centre/right, its row top/middle/bottom.
    const int column = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    // Each step of column or row takes half of the free room; rows count from the top but y from
    // the bottom, hence 2 - row. A picture larger than the box has negative room, so centred text
    // spills over equally on both sides.
    return {(1.f - size.x) * 0.5f * static_cast<float>(column), (1.f - size.y) * 0.5f * static_cast<float>(2 - row)};
}

void Text::Place(std::vector<UiDraw>& out, const std::shared_ptr<Bitmap>& picture, Color color, Vector2 lo,
                 Vector2 size) const
{
    const UiGeometry::Corners rect = rectTransform()->canvasCorners();
    // Corners run bottom-left, top-left, top-right, bottom-right, taken within the label's own
    // corners so the picture follows its rotation.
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
    // Invisible text leaves before Rasterize, so no picture is drawn for it.
    if (color.a <= 0.f) return;
    const Rims rims = RimPixels(ppu);
    const int outlinePx = rims.outline, shadowPx = rims.shadow;
    Rasterize(ppu, r.size(), rims);
    const TextPictures& shown = cache_.pictures;
    if (!shown.fill) return;
    // The largest picture is placed by the alignment; each one is larger than the glyphs by its
    // rim on every side, so the glyphs sit in the middle of all of them.
    const std::shared_ptr<Bitmap>& largest = shown.halo ? shown.halo : shown.rim ? shown.rim : shown.fill;
    const Vector2 toUnits{1.f / (ppu * r.width), 1.f / (ppu * r.height)};
    // Steps inwards from the largest picture's corner to the glyphs. With an outline of 2 and a
    // shadow of 4 the halo starts 6 pixels outside the glyphs and the rim 2.
    const Vector2 glyphsAt = Aligned(UnitSize(*largest, ppu)) + toUnits * static_cast<float>(outlinePx + shadowPx);
    auto at = [&](int margin) { return glyphsAt - toUnits * static_cast<float>(margin); };
    auto faded = [&](Color c, bool followsText) {
        if (followsText) c.a *= color.a;
        return c;
    };
    if (shown.halo) {
        // Not checked for null: a halo exists only when RimPixels has just found an enabled
        // Shadow. The same holds for the Outline below.
        const Shadow* shadow = gameObject()->GetComponent<Shadow>();
        const Vector2 shift{shadow->offset().x / r.width, shadow->offset().y / r.height};
        Place(out, shown.halo, faded(shadow->effectColor(), shadow->useGraphicAlpha()),
              at(outlinePx + shadowPx) + shift, UnitSize(*shown.halo, ppu));
    }
    if (shown.rim) {
        const Outline* outline = gameObject()->GetComponent<Outline>();
        Place(out, shown.rim, faded(outline->effectColor(), outline->useGraphicAlpha()), at(outlinePx),
              UnitSize(*shown.rim, ppu));
    }
    Place(out, shown.fill, color, glyphsAt, UnitSize(*shown.fill, ppu));
}

} // namespace engine
