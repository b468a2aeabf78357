#include "engine/ui/TextLook.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
int PixelSize(int size, float pixelsPerUnit)
{
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
}
} // namespace

TextPictures TextLook::Draw() const
{
    TextPictures out;
    int fontSize = size;
    std::shared_ptr<Bitmap> fill = TextRasterizer::Render(text, style);
    // Best fit: step the size down until the text fits the rectangle: its height, and its width
    // without a word broken in two by the wrapping.
    const float roomX = fitBox.x * pixelsPerUnit + 0.5f, roomY = fitBox.y * pixelsPerUnit + 0.5f;
    auto tooBig = [&](const std::shared_ptr<Bitmap>& b, const TextStyle& at) {
        if (!b) return false;
        if (static_cast<float>(b->height()) > roomY || static_cast<float>(b->width()) > roomX) return true;
        return at.wrapWidth > 0 && static_cast<float>(TextRasterizer::WidestWord(text, at)) > roomX;
    };
    TextStyle fitted = style;
    while (bestFit && fontSize > fitMin && tooBig(fill, fitted)) {
        fontSize = std::max(fitMin, fontSize - std::max(1, fontSize / 10));
        fitted.pixelSize = PixelSize(fontSize, pixelsPerUnit);
        fill = TextRasterizer::Render(text, fitted);
        if (fontSize == fitMin) break;
    }
    out.fontSize = fontSize;
    out.fill = fill;
    // The rims: the glyphs drawn thicker by so many pixels (the outline, then the halo beyond it).
    auto rim = [&](int px) -> std::shared_ptr<Bitmap> {
        if (px <= 0 || !fill) return nullptr;
        TextStyle thick = style;
        thick.pixelSize = PixelSize(fontSize, pixelsPerUnit);
        thick.outline = px;
        // The rim's glyphs are wider by the rim on each side: the same room plus that keeps its
        // lines breaking where the fill's do.
        if (thick.wrapWidth > 0) thick.wrapWidth += 2 * px;
        return TextRasterizer::Render(text, thick);
    };
    out.rim = rim(outline);
    out.halo = shadow > 0 ? rim(outline + shadow) : nullptr;
    return out;
}

} // namespace engine
