#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {
Vector2 Middle(const UiDraw& d)
{
    Vector2 lo = d.vertices.front().position, hi = lo;
    for (const UiVertex& v : d.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return (lo + hi) * 0.5f;
}

// A bold centred word with a 1-unit rim and a 7-unit halo 2 units lower, drawn at one pixel a unit.
class TextShadowTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        RectTransform* box = Box("word", {0.f, 0.f}, {700.f, 140.f});
        text = box->gameObject()->AddComponent<Text>();
        text->SetText("FAIL");
        text->SetFontSize(80);
        text->SetFontStyle(FontStyle::Bold);
        text->SetAlignment(TextAnchor::MiddleCenter);
        box->gameObject()->AddComponent<Outline>();
        halo = box->gameObject()->AddComponent<Shadow>();
        halo->SetEffectColor({0.f, 0.f, 0.1f, 0.8f});
        halo->SetWidth(7.f);
        halo->SetOffset({0.f, -2.f});
    }
    std::vector<UiDraw> Drawn() const
    {
        std::vector<UiDraw> out;
        text->Build(out, 1.f);
        return out;
    }
    Text* text = nullptr;
    Shadow* halo = nullptr;
};

TEST_F(TextShadowTest, TheHaloLiesUnderRimAndGlyphsAroundTheSameMiddle)
{
    const std::vector<UiDraw> draws = Drawn();
    ASSERT_EQ(draws.size(), 3u); // halo, rim, glyphs: in that order, so each covers the one before
    const UiDraw &shade = draws[0], &rim = draws[1], &glyphs = draws[2];
    EXPECT_EQ(shade.picture->width(), glyphs.picture->width() + 2 * (1 + 7));
    EXPECT_EQ(rim.picture->width(), glyphs.picture->width() + 2);
    const Vector2 at = Middle(glyphs);
    // Each picture is placed from its own pixel size in canvas units: a hundredth of a unit.
    constexpr float kSameMiddle = 0.01f;
    EXPECT_NEAR(Middle(rim).x, at.x, kSameMiddle);
    EXPECT_NEAR(Middle(rim).y, at.y, kSameMiddle);
    EXPECT_NEAR(Middle(shade).x, at.x, kSameMiddle);
    EXPECT_NEAR(Middle(shade).y, at.y - 2.f, kSameMiddle);
    EXPECT_FLOAT_EQ(shade.color.a, 0.8f);

    // It fades with the word, and goes when switched off.
    text->SetColor({1.f, 1.f, 1.f, 0.5f});
    EXPECT_FLOAT_EQ(Drawn()[0].color.a, 0.4f);
    halo->SetEnabled(false);
    EXPECT_EQ(Drawn().size(), 2u);
}
} // namespace
