#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLook.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };
enum class HorizontalWrapMode { Wrap, Overflow };

// A text label (UTF-8) placed in its RectTransform by `alignment`. The glyphs are drawn at the
// screen's pixel size, so they stay sharp at any window size. An Outline on the same object
// draws a rim under the glyphs, a Shadow a halo under both.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrapMode horizontalOverflow() const { return wrap_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { wrap_ = mode; }
    // Shrinks the font (from the font size, at most the maximum, down to the minimum) until the
    // text fits its rectangle.
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on) { bestFit_ = on; }
    void SetBestFitRange(int minSize, int maxSize)
    {
        bestMin_ = minSize;
        bestMax_ = maxSize;
    }

    void Build(std::vector<UiDraw>& out, float pixelsPerUnit) const override;
    // The text's size in canvas units at its font size, unwrapped (one line per line break).
    Vector2 preferredSize() const;
    // The font size drawn last (after best fit), in canvas units.
    int renderedFontSize() const { return cache_.pictures.fontSize; }
    // Draws the pictures this label would show at this scale into `PreparedText`, for a label of
    // the same look on a screen still to come (this one is a stand-in); nothing for empty text.
    void PrepareAhead(float pixelsPerUnit) const;
    // Draws this label's text once at this scale in the fonts it would use (its glyphs and its
    // rims), keeping no picture: a font keeps the glyphs it has drawn, so labels of the same size,
    // weight and rim drawn later load none of these glyphs again.
    void LoadGlyphsAhead(float pixelsPerUnit) const;

private:
    struct Cache {
        TextLook look;
        TextPictures pictures;
        unsigned version = 0;
    };
    struct Rims {
        int outline = 0, shadow = 0; // pixels
    };
    Rims RimPixels(float pixelsPerUnit) const;
    TextLook LookAt(float pixelsPerUnit, Vector2 rectSize, Rims rims) const;
    // The look at this scale in the label's own box; none for empty text.
    std::optional<TextLook> LookAhead(float pixelsPerUnit) const;
    void Rasterize(float pixelsPerUnit, Vector2 rectSize, Rims rims) const;
    Vector2 UnitSize(const Bitmap& picture, float pixelsPerUnit) const;
    Vector2 Aligned(Vector2 size) const;
    void Place(std::vector<UiDraw>& out, const std::shared_ptr<Bitmap>& picture, Color color, Vector2 lo,
               Vector2 size) const;

    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode wrap_ = HorizontalWrapMode::Wrap;
    bool bestFit_ = false;
    int bestMin_ = 10, bestMax_ = 40;
    mutable Cache cache_;
};

} // namespace engine
