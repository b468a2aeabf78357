#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "UiFixture.h"
#include "engine/ui/Outline.h"
#include "engine/ui/PreparedText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class PreparedTextTest : public UiFixture {
protected:
    void TearDown() override
    {
        PreparedText::Clear();
        UiFixture::TearDown();
    }
    // A fitted, rimmed button word that shrinks in a box narrower than 400 units.
    Text* Label(Vector2 box = {400.f, 100.f})
    {
        Text* label = Box("Label", {0.f, 0.f}, box)->gameObject()->AddComponent<Text>();
        label->SetText("PLAY AGAIN");
        label->SetFontSize(48);
        label->SetFontStyle(FontStyle::Bold);
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetResizeTextForBestFit(true);
        label->SetBestFitRange(24, 48);
        label->gameObject()->AddComponent<Outline>()->SetEffectDistance({3.f, -3.f});
        return label;
    }
    static std::vector<UiDraw> Drawn(const Text& label, float scale)
    {
        std::vector<UiDraw> draws;
        label.Build(draws, scale);
        return draws;
    }
    static bool SamePixels(const Bitmap& a, const Bitmap& b)
    {
        return a.width() == b.width() && a.height() == b.height() &&
               std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.width()) * a.height() * 4) == 0;
    }
};
} // namespace

// A label takes what a stand-in of exactly its look drew ahead, and only then: another text (the
// player's language changed), size, box, rim or screen scale draws its own pictures, which are
// those it draws with nothing prepared. The stand-in's look is prepared at scale 0.5 each time.
TEST_F(PreparedTextTest, ALabelTakesOnlyPicturesOfItsOwnLook)
{
    struct Case {
        const char* what;
        std::function<void(Text&)> change;
        float scale;
        bool takes;
    };
    const Case cases[] = {
        {"the same look", [](Text&) {}, 0.5f, true},
        {"another language", [](Text& t) { t.SetText("NOCHMAL SPIELEN"); }, 0.5f, false},
        {"another size", [](Text& t) { t.SetFontSize(40); }, 0.5f, false},
        {"a narrower box",
         [](Text& t) {
             t.rectTransform()->SetSizeDelta({150.f, 100.f});
         },
         0.5f, false},
        {"no rim", [](Text& t) { t.gameObject()->GetComponent<Outline>()->SetEnabled(false); }, 0.5f, false},
        {"another screen scale", [](Text&) {}, 0.75f, false},
    };
    for (const Case& c : cases) {
        Label()->PrepareAhead(0.5f);
        ASSERT_EQ(PreparedText::size(), 1u) << c.what;
        Text* label = Label();
        c.change(*label);
        const std::vector<UiDraw> shown = Drawn(*label, c.scale);
        EXPECT_EQ(PreparedText::size(), c.takes ? 0u : 1u) << c.what;
        PreparedText::Clear();
        Text* alone = Label();
        c.change(*alone);
        const std::vector<UiDraw> own = Drawn(*alone, c.scale);
        ASSERT_EQ(shown.size(), own.size()) << c.what;
        ASSERT_EQ(shown.size(), c.what == std::string("no rim") ? 1u : 2u) << c.what;
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(SamePixels(*shown[i].picture, *own[i].picture)) << c.what << ", picture " << i;
        EXPECT_EQ(label->renderedFontSize(), alone->renderedFontSize()) << c.what;
    }
}

// What the screen that took prepared pictures left over is let go after its first drawn frame;
// frames that take none (the loading screen's, while the pictures wait) keep them all.
TEST_F(PreparedTextTest, LeftoversGoAfterTheFrameThatTookSome)
{
    Label()->PrepareAhead(1.f);
    Label({300.f, 100.f})->PrepareAhead(1.f);
    PreparedText::EndFrame();
    EXPECT_EQ(PreparedText::size(), 2u);
    Drawn(*Label(), 1.f);
    EXPECT_EQ(PreparedText::size(), 1u);
    PreparedText::EndFrame();
    EXPECT_EQ(PreparedText::size(), 0u);
    // A later preparation starts afresh.
    Label()->PrepareAhead(1.f);
    PreparedText::EndFrame();
    EXPECT_EQ(PreparedText::size(), 1u);
}
