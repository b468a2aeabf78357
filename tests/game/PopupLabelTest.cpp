#include "game/art/GameArt.h"
#include "game/play/PopupLabel.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/core/UpdateManager.h"
#include "game/play/MultiScore.h"
#include "game/play/ScoreController.h"
#include "game/scene/PopupBuilder.h"
#include "support/EngineFixture.h"
#include "support/PlayCamera.h"

namespace {

// The scene's floating texts as the builder makes them, seen by a camera in front of the play area.
class PopupLabelTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameArt::Register(); // the models and pictures the scene would have
        camera = StagePlayCamera();
        score = engine::GameObject::Create("Score")->AddComponent<ScoreController>();
        PopupBuilder::Build();
        Frames(1);
    }
    void TearDown() override
    {
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    engine::GameObject* Shown() const
    {
        DPPoolSceneObject* pool = score->poolScore.get();
        return pool->Spawned() > 0 ? pool->GetSpawned(pool->Spawned() - 1) : nullptr;
    }
    engine::RectTransform* LabelOf(engine::GameObject* popup) const { return popup->GetComponent<PopupLabel>()->label; }

    engine::Camera* camera = nullptr;
    ScoreController* score = nullptr;
};

TEST_F(PopupLabelTest, ThePoolIsReadyAndItsLabelsHidden)
{
    ASSERT_TRUE(score->poolScore);
    EXPECT_EQ(score->poolScore->Despawned(), PopupBuilder::kPreload);
    engine::GameObject* spare = score->poolScore->GetDespawned(0);
    EXPECT_FALSE(LabelOf(spare)->gameObject()->activeSelf());
}

TEST_F(PopupLabelTest, ALabelStaysWhereTheCameraSeesItsPopupAndGoesWithIt)
{
    const engine::Vector3 sandwich{60.f, -120.f, 0.f};
    score->ShowGoodText(true, sandwich, true);
    engine::GameObject* popup = Shown();
    ASSERT_NE(popup, nullptr);
    engine::RectTransform* label = LabelOf(popup);
    EXPECT_NE(popup->GetComponent<MultiScore>()->text->text(), "");
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_TRUE(label->gameObject()->activeInHierarchy()) << "frame " << i;
        const float scale = label->gameObject()->GetComponentInParent<engine::Canvas>()->scaleFactor();
        const engine::Vector3 seen = camera->WorldToScreenPoint(popup->transform()->position());
        // Placed in the frame's update, before the tweens move the popup on.
        EXPECT_NEAR(label->anchoredPosition().x * scale, seen.x, 2.f) << "frame " << i;
        EXPECT_NEAR(label->anchoredPosition().y * scale, seen.y, 4.f) << "frame " << i;
        EXPECT_NEAR(label->transform()->localScale().x, popup->transform()->localScale().x, 0.1f) << "frame " << i;
    }
    // The praise rises above where the sandwich was.
    EXPECT_GT(label->anchoredPosition().y * label->gameObject()->GetComponentInParent<engine::Canvas>()->scaleFactor(),
              camera->WorldToScreenPoint(sandwich).y);
    // Once its show is over the popup goes back to the pool and its label with it.
    Frames(60 * 6);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(PopupLabelTest, AnEatenSandwichPaysWithTheCoinShown)
{
    score->ShowMoney(16, {-40.f, -200.f, 60.f});
    engine::GameObject* popup = Shown();
    ASSERT_NE(popup, nullptr);
    auto* money = popup->GetComponent<MultiScore>();
    EXPECT_EQ(money->text->text(), "+16");
    Frames(2);
    EXPECT_TRUE(money->imgMoney->gameObject()->activeInHierarchy());
    EXPECT_TRUE(LabelOf(popup)->gameObject()->activeInHierarchy());
    // The money popup's show lasts 6.65 s; then it goes back, coin and all.
    Frames(60 * 7);
    EXPECT_FALSE(LabelOf(popup)->gameObject()->activeSelf());
}

} // namespace
