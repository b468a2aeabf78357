/*
 * Walks the labels under a root and reports each one that leaves the canvas or whose text is too
 * big for its box. Position is compared in canvas units, while text is rasterized again and
 * compared in pixels, with the canvas scale factor converting between them. Failures don't stop
 * the walk, so one run lists every bad label.
 */
#include "LabelFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"

using namespace engine;

namespace {
// A label's corners and glyphs are measured in canvas units and pixels rounded from floats:
// one unit or pixel over is still inside.
constexpr float kEdgeRounding = 1.f;

void ExpectOnScreen(const Text& text, const std::string& what)
{
    const Vector2 area = text.canvas()->size();
    for (Vector2 c : text.rectTransform()->canvasCorners()) {
        EXPECT_GE(c.x, -kEdgeRounding) << what;
        EXPECT_GE(c.y, -kEdgeRounding) << what;
        EXPECT_LE(c.x, area.x + kEdgeRounding) << what;
        EXPECT_LE(c.y, area.y + kEdgeRounding) << what;
    }
}

// Corner 0 is the bottom left and corner 2 the top right. The comparisons are strict, so a label
// that merely touches the canvas edge counts as off it.
bool Overlaps(const Text& text)
{
    const Vector2 area = text.canvas()->size();
    const auto c = text.rectTransform()->canvasCorners();
    return c[2].x > 0.f && c[2].y > 0.f && c[0].x < area.x && c[0].y < area.y;
}

// The glyphs measured again, apart from the label's own fitting, at the size it drew.
void ExpectTextInBox(const Text& text, const std::string& what)
{
    const auto corners = text.rectTransform()->canvasCorners();
    const Vector2 box = corners[2] - corners[0];
    const float ppu = text.canvas()->scaleFactor();
    TextStyle style;
    style.bold = text.fontStyle() == FontStyle::Bold;
    // A rendered size of 0 or less falls back to the size set on the label.
    const int size = text.renderedFontSize() > 0 ? text.renderedFontSize() : text.fontSize();
    // Size 20 at a scale of 1.5 is measured at 30 pixels.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * ppu)));
    // Cut down to whole pixels, so wrapping never gets more width than the box has: 100.7 gives
    // 100.
    if (text.horizontalOverflow() == HorizontalWrapMode::Wrap)
        style.wrapWidth = std::max(1, static_cast<int>(box.x * ppu));
    // Checked apart from the total width, since a long word split over two lines could still fit
    // the box.
    EXPECT_LE(static_cast<float>(TextRasterizer::WidestWord(text.text(), style)), box.x * ppu + kEdgeRounding)
        << what << ": a word is broken in two (" << size << " units)";
    auto glyphs = TextRasterizer::Render(text.text(), style);
    ASSERT_TRUE(glyphs) << what;
    EXPECT_LE(static_cast<float>(glyphs->width()), box.x * ppu + kEdgeRounding) << what << " (" << size << " units)";
    EXPECT_LE(static_cast<float>(glyphs->height()), box.y * ppu + kEdgeRounding) << what << " (" << size << " units)";
}
} // namespace

int ExpectLabelsWhole(const Component* root, const std::string& where, bool scrolls)
{
    int checked = 0;
    for (Text* text : root->GetComponentsInChildren<Text>(false)) {
        if (text->text().empty() || text->EffectiveColor().a < 0.5f || !text->enabled()) continue;
        const std::string what = where + " \"" + text->text() + "\"";
        if (text->canvas() == nullptr) {
            // Without a canvas there is nothing to measure against, so the label fails and is left
            // out of the count.
            ADD_FAILURE() << what << " has no canvas";
            continue;
        }
        if (!scrolls || Overlaps(*text)) ExpectOnScreen(*text, what);
        ExpectTextInBox(*text, what);
        ++checked;
    }
    // Finding no label to check is a failure, so an empty screen can't pass.
    EXPECT_GT(checked, 0) << where;
    return checked;
}
