#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"

using namespace engine;

namespace {
int InkColumns(const Bitmap& b)
{
    int columns = 0;
    for (int x = 0; x < b.width(); ++x) {
        for (int y = 0; y < b.height(); ++y) {
            if (b.At(x, y).a > 128) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}
} // namespace

TEST(TextRasterizer, DrawsLatinCyrillicAndHairSpacedNumbers)
{
    for (const char* text : {"Score", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",
                             "1\xE2\x80\x8A"
                             "234"}) {
        const auto b = TextRasterizer::Render(text, {32});
        ASSERT_NE(b, nullptr) << text;
        EXPECT_GT(b->height(), 20) << text;
        EXPECT_GT(InkColumns(*b), 20) << text;
    }
    // The hair space is narrower than a normal space.
    const auto hair = TextRasterizer::Render("1\xE2\x80\x8A"
                                             "2",
                                             {32});
    const auto normal = TextRasterizer::Render("1 2", {32});
    EXPECT_LT(hair->width(), normal->width());
}

TEST(TextRasterizer, OutlineWrapAndEmptyText)
{
    const auto plain = TextRasterizer::Render("FAIL", {40});
    TextStyle rim{40};
    rim.outline = 3;
    const auto outlined = TextRasterizer::Render("FAIL", rim);
    EXPECT_EQ(outlined->width(), plain->width() + 6);
    TextStyle narrow{24};
    narrow.wrapWidth = 60;
    const auto wrapped = TextRasterizer::Render("one two three four", narrow);
    EXPECT_LE(wrapped->width(), 60);
    EXPECT_GT(wrapped->height(), TextRasterizer::Render("one", {24})->height() * 2);
    EXPECT_EQ(TextRasterizer::Render("", {24}), nullptr);
}

namespace {
class TextRim : public UiFixture { };
} // namespace

// A wrapped label's rim breaks its lines where the glyphs do, at every box width: its picture is
// the fill's grown by the outline on each side, never a line more or less.
TEST_F(TextRim, BreaksItsLinesWhereTheFillDoes)
{
    Text* label = Box("Label", {0.f, 0.f}, {400.f, 200.f})->gameObject()->AddComponent<Text>();
    label->SetText("Too few taps: the offset stays at 25 ms");
    label->SetFontSize(22);
    label->SetFontStyle(FontStyle::Bold);
    label->gameObject()->AddComponent<Outline>()->SetEffectDistance({2.f, -2.f});
    for (float width = 200.f; width <= 560.f; width += 3.f) {
        label->rectTransform()->SetSizeDelta({width, 200.f});
        std::vector<UiDraw> draws;
        label->Build(draws, 1.f);
        ASSERT_EQ(draws.size(), 2u) << width;
        EXPECT_EQ(draws[0].picture->height(), draws[1].picture->height() + 4) << "box " << width << " wide";
    }
}

namespace {
class TextBestFit : public UiFixture { };
} // namespace

// A fitted label takes the largest size at which its text fits the box, a single word too long
// for a wrapped line included; it fits again when its box changes, and never goes under its least size.
TEST_F(TextBestFit, ShrinksToItsBoxAndFollowsIt)
{
    Text* label = Box("Label", {0.f, 0.f}, {200.f, 130.f})->gameObject()->AddComponent<Text>();
    label->SetText(
        "\xD0\x9F\xD0\xA0\xD0\x9E\xD0\x94\xD0\x9E\xD0\x9B\xD0\x96\xD0\x98\xD0\xA2\xD0\xAC?"); // one long word
    label->SetFontStyle(FontStyle::Bold);
    label->SetFontSize(64);
    label->SetResizeTextForBestFit(true);
    label->SetBestFitRange(20, 96);
    // The box's width, and the size expected: 0 for "shrunk, between the two".
    struct Case {
        float width;
        int size;
    };
    for (const Case c : {Case{200.f, 0}, Case{900.f, 64}, Case{60.f, 20}, Case{900.f, 64}}) {
        label->rectTransform()->SetSizeDelta({c.width, 130.f});
        std::vector<UiDraw> draws;
        label->Build(draws, 1.f);
        ASSERT_EQ(draws.size(), 1u) << c.width;
        const int size = label->renderedFontSize();
        if (c.size > 0) {
            EXPECT_EQ(size, c.size) << c.width;
        } else {
            EXPECT_GT(size, 20) << c.width;
            EXPECT_LT(size, 64) << c.width;
        }
        if (size > 20) {
            EXPECT_LE(draws[0].picture->width(), static_cast<int>(c.width)) << c.width;
        }
    }
}
