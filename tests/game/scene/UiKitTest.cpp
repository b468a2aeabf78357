/*
 * Builds buttons, windows and labels through UiKit on the fixture's canvas and checks where they
 * land, how they answer touches and which components they carry. Touches go in as queued input or
 * through Tap, aimed at points worked out on the canvas, so a press has to find its target by
 * position. Positions are read back from the corners of the finished rectangle rather than from
 * the values handed to UiKit.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "game/scene/ui/UiButton.h"
#include "game/scene/ui/UiKit.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/Tolerances.h"

using engine::Vector2;

namespace {
class UiKitTest : public UiFixture {
protected:
    // Where a rectangle's centre lies on the canvas.
    static Vector2 Centre(engine::RectTransform* rect)
    {
        // Corners 0 and 2 lie on a diagonal, so their mean is the centre wherever the pivot is:
        // (0, 0) and (100, 60) give (50, 30).
        const auto c = rect->canvasCorners();
        return (c[0] + c[2]) * 0.5f;
    }
    engine::Transform* root() const { return canvas->transform(); }
};
} // namespace

TEST_F(UiKitTest, PlacesKeepTheirDistanceToTheirEdgeOrCorner)
{
    const Vector2 area = canvas->size();
    const Vector2 size{100.f, 60.f};
    struct Case {
        UiAnchor anchor;
        Vector2 offset, centre;
    };
    // The offset runs from the anchored edge or corner to the node's own matching edge or corner,
    // so half the size is added on the way inward. Top with -32 puts the centre at the canvas
    // height - 32 - 30; Center adds no half size.
    const Case cases[] = {
        {UiAnchor::Center, {10.f, -20.f}, {area.x * 0.5f + 10.f, area.y * 0.5f - 20.f}},
        {UiAnchor::Top, {0.f, -32.f}, {area.x * 0.5f, area.y - 32.f - 30.f}},
        {UiAnchor::BottomLeft, {32.f, 32.f}, {32.f + 50.f, 32.f + 30.f}},
        {UiAnchor::TopRight, {-32.f, -32.f}, {area.x - 32.f - 50.f, area.y - 32.f - 30.f}},
        {UiAnchor::Right, {-40.f, 0.f}, {area.x - 40.f - 50.f, area.y * 0.5f}},
    };
    for (const Case& c : cases) {
        const Vector2 at = Centre(UiKit::Node("node", root(), {c.anchor, c.offset, size}));
        EXPECT_NEAR(at.x, c.centre.x, zs_test::kPlaceProjected) << static_cast<int>(c.anchor);
        EXPECT_NEAR(at.y, c.centre.y, zs_test::kPlaceProjected) << static_cast<int>(c.anchor);
    }
}

TEST_F(UiKitTest, AHeldButtonShrinksAndDarkensAndAClickRunsItsListener)
{
    int clicks = 0;
    UiButton* button = UiKit::Button("Play", root(), {UiAnchor::Center, {0.f, 0.f}, {360.f, 130.f}}, "button",
                                     [&clicks] { ++clicks; });
    const Vector2 middle = canvas->size() * 0.5f;
    // The touch is only queued here; a frame has to run before the pressed look can be read.
    engine::Input::QueueTouchDown(0, Screen(middle));
    Frames(1);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, UiButton::kPressedScale);
    const engine::Color held = button->gameObject()->GetComponent<engine::Image>()->EffectiveColor();
    EXPECT_FLOAT_EQ(held.r, UiButton::kPressedShade);
    engine::Input::QueueTouchUp(0, Screen(middle));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.f);
    // Pressed and then taken away (the window closed under the finger): it comes back at full size.
    engine::Input::QueueTouchDown(0, Screen(middle));
    Frames(1);
    // No touch-up is queued, so the full size must come from switching the button off and on,
    // without a frame in between.
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.f);
}

TEST_F(UiKitTest, AWindowLockedByItsGroupTakesNoClicks)
{
    int main = 0, second = 0;
    UiWindow w = UiKit::Window("WindowTest", root(), {860.f, 900.f}, "TITLE");
    auto [mainButton, secondButton] = UiKit::WindowButtons(
        w, "YES", [&main] { ++main; }, "NO", [&second] { ++second; });
    ASSERT_NE(secondButton, nullptr);
    const Vector2 mainAt = Centre(mainButton->gameObject()->GetComponent<engine::RectTransform>());
    const Vector2 secondAt = Centre(secondButton->gameObject()->GetComponent<engine::RectTransform>());
    EXPECT_GT(mainAt.x, secondAt.x) << "the main action sits on the right";
    EXPECT_GT(mainButton->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x,
              secondButton->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta().x);
    // Both counts ending at 1 also shows that neither tap reached the other button.
    Tap(mainAt);
    Tap(secondAt);
    EXPECT_EQ(main, 1);
    EXPECT_EQ(second, 1);
    w.group->SetInteractable(false);
    Tap(mainAt);
    EXPECT_EQ(main, 1);
    EXPECT_FLOAT_EQ(mainButton->transform()->localScale().x, 1.f);
    // The tint under the window swallows taps meant for what lies below it.
    int below = 0;
    // Sibling index 0 puts this button beneath the window; left as the newest child it would lie
    // on top and take the tap itself.
    UiKit::Button("Below", canvas->transform(), {UiAnchor::BottomLeft, {32.f, 32.f}, {120.f, 120.f}}, "button",
                  [&below] { ++below; })
        ->transform()
        ->SetSiblingIndex(0);
    // The button's centre: 32 from the corner plus half of 120. The group is still locked, so a
    // locked window blocks taps rather than letting them through.
    Tap({92.f, 92.f});
    EXPECT_EQ(below, 0);
}

TEST_F(UiKitTest, LabelsTakeNoTouchesAndWearTheirRim)
{
    UiLabelStyle style{52};
    engine::Text* label = UiKit::Label("Body", root(), {}, "Hello", style);
    EXPECT_FALSE(label->raycastTarget());
    EXPECT_EQ(label->fontSize(), 52);
    auto* rim = label->gameObject()->GetComponent<engine::Outline>();
    ASSERT_NE(rim, nullptr);
    EXPECT_FLOAT_EQ(rim->effectDistance().x, style.rimWidth);
    // With the rim off the label gets no Outline at all, rather than one of zero width.
    style.rim = false;
    EXPECT_EQ(UiKit::Label("Plain", root(), {}, "Hi", style)->gameObject()->GetComponent<engine::Outline>(), nullptr);
}
