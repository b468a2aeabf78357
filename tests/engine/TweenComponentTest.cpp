/*
 * Checks the tween shortcuts against real components such as a renderer, a slider and a text. The
 * tests build game objects, start tweens on their components, let the fixture run frames and then
 * read the components' own getters, so a value counts only once it has reached the component.
 * Expected values take 60 frames as one second.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {

using TweenComponentTest = EngineFixture;

TEST_F(TweenComponentTest, RendererColourAndFade)
{
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetColor({1.f, 1.f, 1.f, 0.f});
    DOColor(sprite, Color(0.f, 0.5f, 1.f, 1.f), 1.f).SetEase(Ease::Linear);
    Frames(30);
    // Half of the second has passed, so the channels are midway: r from 1 to 0 gives 0.5, g from 1
    // to 0.5 gives 0.75, and a from 0 to 1 gives 0.5.
    EXPECT_NEAR(sprite->color().r, 0.5f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(sprite->color().g, 0.75f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(sprite->color().a, 0.5f, zs_test::kFloatAfterSteps);
    Frames(30);

    // A fade moves alpha only, even while something else changes the colour.
    DOFade(sprite, 0.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    // Passing the current alpha back in leaves the fade undisturbed. After 45 of 60 frames alpha
    // is 1 - 0.75 = 0.25, while r must still be the 0.2 set here.
    sprite->SetColor({0.2f, 0.2f, 0.2f, sprite->color().a});
    Frames(15);
    EXPECT_NEAR(sprite->color().a, 0.25f, zs_test::kFloatLarge);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.2f);
}

TEST_F(TweenComponentTest, InterfaceShortcutsDriveTheRealComponents)
{
    GameObject* panel = GameObject::Create("panel");
    auto* rect = panel->AddComponent<RectTransform>();
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* slider = panel->AddComponent<Slider>();
    GameObject* label = GameObject::Create("label", panel->transform());
    auto* text = label->AddComponent<Text>();
    auto* outline = label->AddComponent<Outline>();
    auto* ring = GameObject::Create("ring", panel->transform())->AddComponent<Image>();
    int sliderChanges = 0;
    slider->onValueChanged.AddListener([&](float) { ++sliderChanges; });

    DOFade(group, 0.f, 0.5f).SetEase(Ease::Linear);
    DOValue(slider, 0.9f, 1.f).SetEase(Ease::Linear);
    DOFillAmount(ring, 0.f, 1.f).SetEase(Ease::Linear);
    DOAnchorPos(rect, {2000.f, 0.f}, 1.f, true).SetEase(Ease::InQuint);
    DOColor(text, Color(1.f, 0.f, 0.f, 1.f), 1.f).SetEase(Ease::Linear);
    DOFade(outline, 0.f, 0.5f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(group->alpha(), 0.f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(slider->value(), 0.45f, zs_test::kFloatAfterSteps);
    EXPECT_EQ(sliderChanges, 30) << "the slider tells its listeners as it moves";
    EXPECT_NEAR(ring->fillAmount(), 0.5f, zs_test::kFloatAfterSteps);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 63.f); // 2000 * 0.5^5 = 62.5, snapped
    EXPECT_NEAR(text->color().g, 0.5f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(outline->color().a, 0.f, zs_test::kFloatAfterSteps);
    EXPECT_TRUE(Tweens::IsTweening(slider));
    // Six tweens were started. The two half-second fades have ended by frame 30, and killing the
    // slider's leaves those of the image, rect and text: 6 - 2 - 1 = 3.
    EXPECT_EQ(Tweens::Kill(slider), 1);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 3);
}

TEST_F(TweenComponentTest, DestroyedComponentStopsItsTweens)
{
    GameObject* go = GameObject::Create("panel");
    auto* group = go->AddComponent<CanvasGroup>();
    int completes = 0;
    DOFade(group, 0.f, 1.f).OnComplete([&] { ++completes; });
    Frames(5);
    Object::Destroy(go);
    // Two seconds is past the tween's one-second length, so a tween that outlived its object would
    // have completed by now.
    Frames(120);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

} // namespace
