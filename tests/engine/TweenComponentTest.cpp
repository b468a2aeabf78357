#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentTweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Stand-ins with the accessors of the UI components.
class Group : public Component {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }

private:
    float m_alpha = 1.f;
};

class Bar : public Component {
public:
    float value() const { return m_value; }
    void SetValue(float v) { m_value = v; }
    float fillAmount() const { return m_fill; }
    void SetFillAmount(float f) { m_fill = f; }
    Vector2 anchoredPosition() const { return m_anchor; }
    void SetAnchoredPosition(Vector2 p) { m_anchor = p; }

private:
    float m_value = 0.f;
    float m_fill = 1.f;
    Vector2 m_anchor;
};

using TweenComponentTest = EngineFixture;

TEST_F(TweenComponentTest, RendererColourAndFade)
{
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetColor({1.f, 1.f, 1.f, 0.f});
    DOColor(sprite, Color(0.f, 0.5f, 1.f, 1.f), 1.f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(sprite->color().r, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->color().g, 0.75f, 1e-4f);
    EXPECT_NEAR(sprite->color().a, 0.5f, 1e-4f);
    Frames(30);

    // A fade moves alpha only, even while something else changes the colour.
    DOFade(sprite, 0.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    sprite->SetColor({0.2f, 0.2f, 0.2f, sprite->color().a});
    Frames(15);
    EXPECT_NEAR(sprite->color().a, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(sprite->color().r, 0.2f);
}

TEST_F(TweenComponentTest, CanvasGroupSliderFillAndAnchor)
{
    GameObject* go = GameObject::Create("panel");
    auto* group = go->AddComponent<Group>();
    auto* bar = go->AddComponent<Bar>();
    DOFade(group, 0.f, 0.5f).SetEase(Ease::Linear);
    DOValue(bar, 0.9f, 1.f).SetEase(Ease::Linear);
    DOFillAmount(bar, 0.f, 1.f).SetEase(Ease::Linear);
    DOAnchorPos(bar, {2000.f, 0.f}, 1.f, true).SetEase(Ease::InQuint);
    Frames(30);
    EXPECT_NEAR(group->alpha(), 0.f, 1e-4f);
    EXPECT_NEAR(bar->value(), 0.45f, 1e-4f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->anchoredPosition().x, 63.f); // 2000 * 0.5^5 = 62.5, snapped
    EXPECT_TRUE(Tweens::IsTweening(bar));
    EXPECT_EQ(Tweens::Kill(bar), 3);
}

TEST_F(TweenComponentTest, DestroyedComponentStopsItsTweens)
{
    GameObject* go = GameObject::Create("panel");
    auto* group = go->AddComponent<Group>();
    int completes = 0;
    DOFade(group, 0.f, 1.f).OnComplete([&] { ++completes; });
    Frames(5);
    Object::Destroy(go);
    Frames(120);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

} // namespace
