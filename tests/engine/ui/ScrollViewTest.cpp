#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiClip.h"
#include "tests/support/Tolerances.h"

using namespace engine;

TEST(UiClipping, TrianglesAreCutToTheRectangleWithTheirPictureCoordinates)
{
    std::vector<UiVertex> quad;
    UiGeometry::Quad({Vector2{0, 0}, Vector2{0, 100}, Vector2{100, 100}, Vector2{100, 0}}, quad);
    struct Case {
        Rect clip;
        float area;
    };
    const std::vector<Case> cases = {
        {{0, 0, 100, 100}, 10000.f}, // wholly inside: kept
        {{50, 0, 100, 100}, 5000.f}, // half
        {{25, 25, 50, 50}, 2500.f}, // a window in the middle
        {{200, 0, 50, 50}, 0.f}, // wholly outside: gone
    };
    for (const Case& c : cases) {
        const auto cut = UiClip::ClipTriangles(quad, c.clip);
        ASSERT_EQ(cut.size() % 3, 0u);
        float area = 0.f;
        for (std::size_t i = 0; i < cut.size(); i += 3) {
            const Vector2 a = cut[i].position, b = cut[i + 1].position, d = cut[i + 2].position;
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
            for (int k = 0; k < 3; ++k) {
                const UiVertex& v = cut[i + static_cast<std::size_t>(k)];
                EXPECT_TRUE(c.clip.Contains(v.position));
                // The picture runs left to right and top to bottom across the quad.
                EXPECT_NEAR(v.uv.x, v.position.x / 100.f, zs_test::kFloatAfterSteps);
                EXPECT_NEAR(v.uv.y, 1.f - v.position.y / 100.f, zs_test::kFloatAfterSteps);
            }
        }
        constexpr float kCutArea = 0.5f; // the cut triangles' areas summed in floats, on up to 10000
        EXPECT_NEAR(area, c.area, kCutArea);
    }
}

namespace {
// A viewport 400 high at the canvas centre holding ten 100-high buttons, top first.
class ScrollView : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        viewport = Box("viewport", {0, 0}, {400, 400});
        viewport->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.2f});
        viewport->gameObject()->AddComponent<Mask>();
        scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        content = Box("content", {0, 0}, {400, 1000}, viewport);
        content->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        content->SetPivot({0.5f, 1.f});
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            auto* row = Box("row", {0, -50.f - 100.f * static_cast<float>(i)}, {400, 100}, content);
            row->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
            row->gameObject()->AddComponent<Image>();
            auto* button = row->gameObject()->AddComponent<Button>();
            button->onClick.AddListener([this, i] { taps.push_back(i); });
            rows.push_back(row);
        }
    }
    Vector2 Center() const { return canvas->size() * 0.5f; }
    // A finger pressed at `from`, moved by `by` in `steps` frames and lifted.
    void Drag(Vector2 from, Vector2 by, int steps)
    {
        Input::QueueTouchDown(0, Screen(from));
        Frames(1);
        for (int s = 1; s <= steps; ++s) {
            Input::QueueTouchMove(0, Screen(from + by * (static_cast<float>(s) / static_cast<float>(steps))));
            Frames(1);
        }
        Input::QueueTouchUp(0, Screen(from + by));
        Frames(1);
    }
    RectTransform *viewport = nullptr, *content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> rows;
    std::vector<int> taps;
};
} // namespace

TEST_F(ScrollView, ATapThatBarelyMovesIsATapAndADragIsNot)
{
    const Vector2 top = Center() + Vector2{0, 150}; // row 0
    Drag(top, {0, 4}, 2);
    EXPECT_EQ(taps, (std::vector<int>{0}));
    EXPECT_NEAR(scroll->scrollOffset().y, 0.f, zs_test::kFloatLarge);
    Drag(top, {0, 120}, 6);
    EXPECT_EQ(taps.size(), 1u); // the drag moved the list instead
    EXPECT_GT(scroll->scrollOffset().y, 100.f);
}

TEST_F(ScrollView, TheListGlidesSlowsAndStopsAtItsEnds)
{
    Drag(Center(), {0, 300}, 3); // a quick flick upwards
    const float released = scroll->scrollOffset().y;
    EXPECT_GT(scroll->velocity().y, 0.f);
    Frames(5);
    EXPECT_GT(scroll->scrollOffset().y, released); // it glides on
    Frames(600);
    EXPECT_NEAR(scroll->scrollOffset().y, 600.f, zs_test::kFloatLarge); // 1000 of list in 400 of view
    EXPECT_EQ(scroll->velocity().y, 0.f);
    Drag(Center(), {0, -2000}, 4); // far past the top
    Frames(600);
    EXPECT_NEAR(scroll->scrollOffset().y, 0.f, zs_test::kFloatLarge);
    // A slow drag glides far less than a flick.
    Drag(Center(), {0, 100}, 50);
    const float slow = scroll->scrollOffset().y;
    Frames(600);
    EXPECT_LT(scroll->scrollOffset().y - slow, 100.f);
    EXPECT_GT(scroll->scrollOffset().y, slow);
}

TEST_F(ScrollView, TheMaskHidesAndShieldsWhatIsOutside)
{
    // Row 6 lies below the viewport: a tap there reaches nothing.
    const Vector2 belowView = Center() + Vector2{0, -250};
    Tap(belowView);
    EXPECT_TRUE(taps.empty());
    ASSERT_TRUE(Mask::ClipRectOf(rows[6]->gameObject()).has_value());
    scroll->ScrollIntoView(*rows[6]);
    EXPECT_NEAR(scroll->scrollOffset().y, 300.f, zs_test::kFloatLarge); // row 6's bottom on the viewport's bottom
    Tap(Center() + Vector2{0, -150});
    EXPECT_EQ(taps, (std::vector<int>{6}));
    scroll->ScrollIntoView(*rows[0]);
    EXPECT_NEAR(scroll->scrollOffset().y, 0.f, zs_test::kFloatLarge);
}
