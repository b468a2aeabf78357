/*
 * Checks the popup texts that are drawn on a canvas but follow popups in the world. The score
 * controller spawns a popup from its pool, the popup's label is placed where the camera sees it,
 * and a layout above the labels shifts them apart where they would meet. The tests step through
 * frames, comparing label and popup in screen pixels and measuring the visible ink of the labels
 * for overlaps. They also check that popup and label are put away together.
 */
#include "game/art/GameArt.h"

#include <algorithm>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/core/GP.h"
#include "game/core/UpdateManager.h"
#include "game/play/MultiScore.h"
#include "game/play/PopupLabel.h"
#include "game/play/PopupLayout.h"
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
        // The controller is created before the builder runs, and nothing in this fixture hands it
        // a pool; the first test checks that it has one once the scene is built.
        score = engine::GameObject::Create("Score")->AddComponent<ScoreController>();
        PopupBuilder::Build();
        Frames(1);
    }
    void TearDown() override
    {
        // The screen settings are static and would outlive this test's scene.
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    // The newest popup sits at the last index of the spawned ones. Returns null when the pool has
    // none out.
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
    // The label is placed in the frame's update and the popup's tweens move it on after that:
    // up to a frame of its drift (in pixels) and of its growth.
    constexpr float kFrameOfDriftX = 2.f;
    constexpr float kFrameOfDriftY = 4.f;
    constexpr float kFrameOfGrowth = 0.1f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        ASSERT_TRUE(label->gameObject()->activeInHierarchy()) << "frame " << i;
        // Anchored positions are in canvas units; times the scale factor they become pixels, the
        // unit of WorldToScreenPoint. With a factor of 2, 100 units compare with 200 pixels.
        const float scale = label->gameObject()->GetComponentInParent<engine::Canvas>()->scaleFactor();
        const engine::Vector3 seen = camera->WorldToScreenPoint(popup->transform()->position());
        // Placed in the frame's update, before the tweens move the popup on.
        EXPECT_NEAR(label->anchoredPosition().x * scale, seen.x, kFrameOfDriftX) << "frame " << i;
        EXPECT_NEAR(label->anchoredPosition().y * scale, seen.y, kFrameOfDriftY) << "frame " << i;
        EXPECT_NEAR(label->transform()->localScale().x, popup->transform()->localScale().x, kFrameOfGrowth)
            << "frame " << i;
    }
    // The praise rises above where the sandwich was.
    EXPECT_GT(label->anchoredPosition().y * label->gameObject()->GetComponentInParent<engine::Canvas>()->scaleFactor(),
              camera->WorldToScreenPoint(sandwich).y);
    // Once its show is over the popup goes back to the pool and its label with it.
    Frames(60 * 6);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

// Where a label's ink is (the word with its halo, and the coin), in canvas units: the parts of
// its pictures that are not clear.
engine::Rect Drawn(engine::RectTransform* label)
{
    std::vector<engine::UiDraw> draws;
    const float ppu = label->gameObject()->GetComponentInParent<engine::Canvas>()->scaleFactor();
    for (auto* g : label->gameObject()->GetComponentsInChildren<engine::Graphic>(false)) g->Build(draws, ppu);
    // The bounds start inside out, so the first inked pixel sets both corners. A label without ink
    // keeps them that way and returns a negative width and height.
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const engine::UiDraw& d : draws) {
        if (!d.picture || d.vertices.empty()) continue;
        engine::Vector2 q0 = d.vertices.front().position, q1 = q0;
        for (const engine::UiVertex& v : d.vertices) {
            q0 = {std::min(q0.x, v.position.x), std::min(q0.y, v.position.y)};
            q1 = {std::max(q1.x, v.position.x), std::max(q1.y, v.position.y)};
        }
        // The picture is taken to fill the box around its vertices, and each pixel counts at its
        // centre. With 4 by 4 pixels over a box from 0 to 8, pixel (0, 0) lands at x = 8 * 0.5 / 4
        // = 1 and y = 8 - 1 = 7.
        const engine::Bitmap& b = *d.picture;
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                // Nearly clear pixels are left out, so the faint rim of a halo may touch another
                // label.
                if (b.At(x, y).a < 16) continue;
                // Picture rows run down from the top; the canvas counts up.
                const engine::Vector2 at{
                    q0.x + (q1.x - q0.x) * (static_cast<float>(x) + 0.5f) / static_cast<float>(b.width()),
                    q1.y - (q1.y - q0.y) * (static_cast<float>(y) + 0.5f) / static_cast<float>(b.height())};
                lo = {std::min(lo.x, at.x), std::min(lo.y, at.y)};
                hi = {std::max(hi.x, at.x), std::max(hi.y, at.y)};
            }
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The comparisons are strict, so rectangles that only share an edge do not count: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Cover(const engine::Rect& a, const engine::Rect& b)
{
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

TEST_F(PopupLabelTest, TextsThatStartOnOneSpotTogetherNeverCoverEachOther)
{
    const engine::Vector3 plate = GP::defaultPosV3Plate;
    struct Case {
        const char* name;
        std::function<void()> show;
    };
    const Case cases[] = {
        {"the closing catch's +3 with GOOD",
         [&] {
             // A catch raises the multiplier before showing it, so starting from 2 gives +3; in
             // the next case 117 gives +118 and then +119.
             score->currentMulti = 2;
             score->SetCurrentScore(true);
             score->ShowGoodText(true, plate, false);
         }},
        {"+118 and +119 three frames apart",
         [&] {
             score->currentMulti = 117;
             score->SetCurrentScore(true);
             Frames(3);
             score->SetCurrentScore(true);
         }},
        {"the coins of three neighbouring plates",
         [&] {
             for (int i = 0; i < 3; ++i)
                 score->ShowMoney(i == 0 ? 8 : i == 1 ? 1 : 10, plate + engine::Vector3::right() * (30.f * i));
         }},
        {"a praise word and a FAIL where the sandwich was",
         [&] {
             score->ShowGoodText(false, plate);
             score->ShowGoodText(true, plate, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one pool, so popups of the last case are sent back and given a frame to
        // vanish before the labels are collected.
        score->poolScore->DespawnAll();
        Frames(1);
        c.show();
        std::vector<engine::RectTransform*> labels;
        for (int i = 0; i < score->poolScore->Spawned(); ++i)
            labels.push_back(LabelOf(score->poolScore->GetSpawned(i)));
        // With fewer than two labels the pairwise check below would pass without comparing
        // anything.
        ASSERT_GE(labels.size(), 2u);
        auto* layout = labels.front()->gameObject()->GetComponentInParent<PopupLayout>();
        ASSERT_NE(layout, nullptr);
        bool moved = false;
        // 420 frames are 7 s, longer than the 6.65 s a money popup shows, so the coins are watched
        // until they are gone.
        for (int frame = 0; frame < 60 * 7; ++frame) {
            Frames(1);
            std::vector<engine::Rect> shown;
            for (engine::RectTransform* label : labels) {
                auto* text = label->gameObject()->GetComponent<engine::Text>();
                // Hidden or fully faded labels cannot cover anything a player sees, and a popup
                // back in the pool must not count.
                if (!label->gameObject()->activeInHierarchy() || text->color().a <= 0.f) continue;
                shown.push_back(Drawn(label));
            }
            for (std::size_t a = 0; a < shown.size(); ++a)
                for (std::size_t b = a + 1; b < shown.size(); ++b)
                    ASSERT_FALSE(Cover(shown[a], shown[b])) << "frame " << frame << ": labels " << a << " and " << b;
            // At least one popup must have been shifted at some frame; otherwise the texts never
            // came close and the overlap check proves nothing. Only popups still out are asked, as
            // their number shrinks while shows end.
            for (int i = 0; i < score->poolScore->Spawned(); ++i)
                moved = moved || layout->OffsetOf(score->poolScore->GetSpawned(i)->GetComponent<PopupLabel>()) != 0.f;
        }
        EXPECT_TRUE(moved) << "the texts would have met";
    }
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
