/*
 * Runs the components that frame and dress the play scene against a render system, one simulated
 * frame at a time. The base fixture sets up a portrait screen and a main camera; two further
 * fixtures add a pair of cross-fading pictures and a falling piece that tilts. Objects are mostly
 * wired while inactive and then switched on, so their components find their fields set when they
 * first run. The tests move an object or ask for a change, run some frames and read back
 * positions, alphas and angles. What the camera sees decides when a piece starts to tilt and when
 * an animator stops.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/art/GameArt.h"
#include "game/entities/BaseEntity.h"
#include "game/play/AnimatorVisibleOff.h"
#include "game/play/BackgroundController.h"
#include "game/play/CameraController.h"
#include "game/play/GameView.h"
#include "game/play/RotateController.h"
#include "support/EngineFixture.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
class SceneView : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GameArt::Register(); // the models and pictures the scene would have
        // The size is set before the camera exists, because the field of view depends on the
        // screen's shape: at 540 by 960 it stays at 44.
        Screen::SetSize(540, 960);
        render = std::make_unique<RenderSystem>(*engine);
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -550});
        camera = cam->AddComponent<Camera>();
        camera->SetFieldOfView(44.f);
        // Inactive while the controller is added, so it first becomes active with CameraMain
        // already set.
        cam->SetActive(false);
        cameraController = cam->AddComponent<CameraController>();
        cameraController->CameraMain = camera;
        cam->SetActive(true);
    }
    void TearDown() override
    {
        // The render system was built on the engine, so it has to go before the base fixture takes
        // the engine down.
        render.reset();
        Screen::Reset();
        EngineFixture::TearDown();
    }
    // The scene view with a background and a tap prompt (a canvas group with a button).
    GameView* MakeView()
    {
        background = GameObject::Create("Background")->transform();
        // x and z are values no framing would produce by itself, so a move that touched more than
        // the height would show.
        background->SetLocalPosition({7, -124, 300});
        auto* prompt = GameObject::Create("TextTap");
        auto* group = prompt->AddComponent<CanvasGroup>();
        auto* button = prompt->AddComponent<Button>();
        // Plays the part of a handler already set in the scene. The view is expected to replace
        // it, so staleClicks must stay 0.
        button->onClick.AddListener([this] { ++staleClicks; });
        auto* go = GameObject::Create("GameView");
        go->SetActive(false);
        auto* view = go->AddComponent<GameView>();
        view->transformBackground = background;
        view->TextTap = group;
        view->TextTapButton = button;
        go->SetActive(true);
        Frames(1);
        return view;
    }
    // Turns seconds into frames at 60 a second, rounding to the nearest: 0.25 s is 15 frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.f))); }

    std::unique_ptr<RenderSystem> render;
    Camera* camera = nullptr;
    CameraController* cameraController = nullptr;
    Transform* background = nullptr;
    int staleClicks = 0;
};
} // namespace

TEST_F(SceneView, BackgroundScalesWithTheFieldOfViewInTheSameFrame)
{
    MakeView();
    // The scale is 1.1 times the field of view, 1.1 * 44 = 48.4, and z is that divided by 2208.
    EXPECT_NEAR(background->localScale().x, 48.4f, zs_test::kFloatLarge);
    EXPECT_NEAR(background->localScale().y, 48.4f, zs_test::kFloatLarge);
    EXPECT_NEAR(background->localScale().z, 48.4f / 2208.f, zs_test::kFloatNearOne);
    Screen::SetSize(432, 960); // narrower: the camera controller widens the view
    // A single frame, so the background has to read the field of view after the camera controller
    // has changed it; the other order would leave it one frame behind.
    Frames(1);
    const float fov = cameraController->GetCameraSize();
    EXPECT_GT(fov, 44.f);
    EXPECT_NEAR(background->localScale().y, 1.1f * fov, zs_test::kFloatLarge);
}

TEST_F(SceneView, FramingsMoveOnlyTheHeightInWholeUnits)
{
    GameView* view = MakeView();
    struct Case {
        void (GameView::*move)();
        float y;
    };
    const Case cases[] = {{&GameView::MoveBackgroundGamePos, -144.f},
                          {&GameView::MoveBackgroundFinalShowPos, 94.f},
                          {&GameView::MoveBackgroundMenuPos, -124.f}};
    for (const Case& c : cases) {
        (view->*c.move)();
        // Ten frames land in the middle of the move, where an unrounded height would almost surely
        // have a fraction.
        Frames(10);
        const float y = background->localPosition().y;
        EXPECT_EQ(y, std::round(y)) << "snapped to whole units";
        Seconds(0.5f);
        EXPECT_EQ(background->localPosition(), Vector3(7, c.y, 300));
    }
    // A framing asked for while another runs takes over from where the background is.
    view->MoveBackgroundFinalShowPos();
    // The first move is still running here. If it were not stopped, both would write the height
    // and the end value could be wrong.
    Frames(10);
    view->MoveBackgroundGamePos();
    Seconds(0.6f);
    EXPECT_EQ(background->localPosition().y, -144.f);
}

TEST_F(SceneView, TapPromptStartsHiddenFadesInAfterAPauseAndHidesAgain)
{
    GameView* view = MakeView();
    CanvasGroup* prompt = view->TextTap.get();
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
    EXPECT_EQ(prompt->alpha(), 0.f);
    EXPECT_FALSE(view->textTapInteractable());
    // One listener in total means the view's handler took the place of the counting one and was
    // not added beside it.
    EXPECT_EQ(view->TextTapButton->onClick.listenerCount(), 1u) << "the scene's own handler was replaced";

    view->ShowTextTap();
    EXPECT_TRUE(prompt->gameObject()->activeSelf());
    // The prompt is active but still fully transparent after 0.5 s, and fully shown by 0.8 s, so
    // the fade itself fits into the last 0.3 s.
    Seconds(0.5f);
    EXPECT_EQ(prompt->alpha(), 0.f);
    Seconds(0.3f);
    EXPECT_EQ(prompt->alpha(), 1.f);
    EXPECT_TRUE(view->textTapInteractable());

    view->OnTapPrompt();
    // A tap turns interaction off at once, so a second tap during the fade-out does nothing, while
    // the object stays active until the fade is over.
    EXPECT_FALSE(prompt->interactable());
    EXPECT_TRUE(prompt->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
    EXPECT_EQ(prompt->alpha(), 0.f);
    EXPECT_EQ(staleClicks, 0);
    view->HiddenTextTap(); // already hidden: nothing happens
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
}

TEST_F(SceneView, HidingBeforeThePromptFadedInCancelsTheFadeIn)
{
    GameView* view = MakeView();
    view->ShowTextTap();
    // Hides the prompt during the pause, before its alpha has moved. The second that follows is
    // longer than the 0.8 s a full showing takes, so a fade-in that had not been cancelled would
    // be seen.
    Seconds(0.2f);
    view->HiddenTextTap();
    Seconds(1.f);
    EXPECT_FALSE(view->TextTap->gameObject()->activeSelf());
    EXPECT_FALSE(view->TextTap->interactable());
    EXPECT_EQ(view->TextTap->alpha(), 0.f);
}

namespace {
class Backgrounds : public SceneView {
protected:
    BackgroundController* MakeController()
    {
        auto* go = GameObject::Create("BackgroundController");
        // Kept inactive until both renderers are assigned, so the controller does not start
        // without them.
        go->SetActive(false);
        auto* c = go->AddComponent<BackgroundController>();
        c->img1 = GameObject::Create("img1", go->transform())->AddComponent<SpriteRenderer>();
        c->img2 = GameObject::Create("img2", go->transform())->AddComponent<SpriteRenderer>();
        go->SetActive(true);
        Frames(1);
        return c;
    }
    static std::shared_ptr<const Sprite> Picture(const char* name)
    {
        // Each call makes a new sprite, and the tests compare pointers, so a picture that must
        // count as the same one has to be kept in a variable.
        return Sprite::Create(name, std::make_shared<Bitmap>(4, 4));
    }
};
} // namespace

TEST_F(Backgrounds, CrossFadesToANewPictureAndIgnoresTheSameOne)
{
    BackgroundController* c = MakeController();
    const auto sand = Picture("sand"), sushi = Picture("sushi");
    // With a duration of 0 the picture is in place when the call returns; no frame is run before
    // the checks.
    c->SetBackground(sand, 0.f);
    EXPECT_EQ(c->currentImg.get(), c->img1.get());
    EXPECT_EQ(c->img1->sprite(), sand);
    EXPECT_EQ(c->img1->color().a, 1.f);
    EXPECT_EQ(c->img2->color().a, 0.f);

    c->SetBackground(sushi, 0.5f);
    // The current image changes when the fade starts, not when it ends, so the incoming picture is
    // already the current one.
    EXPECT_EQ(c->currentImg.get(), c->img2.get());
    EXPECT_EQ(c->img2->sprite(), sushi);
    Seconds(0.25f);
    EXPECT_GT(c->img1->color().a, 0.f);
    EXPECT_LT(c->img1->color().a, 1.f);
    EXPECT_GT(c->img2->color().a, 0.f);
    Seconds(0.3f);
    EXPECT_EQ(c->img1->color().a, 0.f);
    EXPECT_EQ(c->img2->color(), Color::white());

    c->SetBackground(sushi, 0.5f); // the same picture: no fade, no swap
    EXPECT_EQ(c->currentImg.get(), c->img2.get());
    Frames(5);
    EXPECT_EQ(c->img2->color().a, 1.f);
}

TEST_F(Backgrounds, QuickSwitchesEndOnTheLastPictureFullyShown)
{
    BackgroundController* c = MakeController();
    c->SetBackground(Picture("a"), 0.f);
    const auto b = Picture("b"), last = Picture("c");
    c->SetBackground(b, 0.5f);
    // Six frames are 0.1 s of a 0.5 s fade, so both renderers are partly visible when the third
    // picture arrives and one of them has to be taken over mid-fade.
    Frames(6);
    c->SetBackground(last, 0.5f);
    Seconds(0.6f);
    EXPECT_EQ(c->currentImg->sprite(), last);
    EXPECT_EQ(c->currentImg->color().a, 1.f);
    // Which renderer ends up current is left open; what counts is that the other one is fully
    // transparent.
    SpriteRenderer* other = c->currentImg.get() == c->img1.get() ? c->img2.get() : c->img1.get();
    EXPECT_EQ(other->color().a, 0.f);
}

namespace {
// An angle read back from the piece's rotation, which is kept as a quaternion: a hundredth of
// a degree.
constexpr float kTiltReadBack = 0.01f;

class Tilt : public SceneView {
protected:
    void SetUp() override
    {
        SceneView::SetUp();
        piece = GameObject::Create("piece");
        piece->transform()->SetPosition({0, 400, 0}); // above the view
        piece->SetActive(false);
        entity = piece->AddComponent<BaseEntity>();
        tilt = piece->AddComponent<RotateController>();
        // The tilt starts at endRotate + diffRotate = 40 degrees and falls to 10 in proportion to
        // the height left above endPositionY.
        tilt->diffRotate = 30.f;
        tilt->endRotate = 10.f;
        tilt->endPositionY = -200.f;
        GameObject::Create("model", piece->transform())->AddComponent<MeshRenderer>("sndwBread");
        piece->SetActive(true);
    }
    float TiltX() const
    {
        // Euler angles come back between 0 and 360, so a small backward tilt reads as nearly a
        // full turn: 350 becomes -10.
        float x = piece->transform()->eulerAngles().x;
        return x > 180.f ? x - 360.f : x;
    }
    GameObject* piece = nullptr;
    BaseEntity* entity = nullptr;
    RotateController* tilt = nullptr;
};
} // namespace

TEST_F(Tilt, StartsTiltedWhenSeenAndLevelsOutAtTheEndHeight)
{
    Frames(2);
    EXPECT_FALSE(tilt->seen());
    // The piece comes into view here, and this height becomes the start of the levelling: from 200
    // down to -200 is a span of 400.
    piece->transform()->SetPosition({0, 200, 0});
    Frames(2);
    ASSERT_TRUE(tilt->seen());
    EXPECT_NEAR(TiltX(), 40.f, kTiltReadBack);
    piece->transform()->SetPosition({0, 0, 0});
    Frames(1);
    // At height 0, 200 of the 400 units are left, so half of diffRotate remains: 10 + 15 = 25
    // degrees.
    EXPECT_NEAR(TiltX(), 10.f + 30.f * 200.f / 400.f, kTiltReadBack);
    piece->transform()->SetPosition({0, -200, 0});
    Frames(1);
    EXPECT_NEAR(TiltX(), 10.f, kTiltReadBack);
}

// The piece keeps the list of renderers below it: each way a model can reach it in view counts.
TEST_F(Tilt, AModelThatReachesThePieceLaterIsSeen)
{
    struct Case {
        const char* what;
        std::function<GameObject*(GameObject* bare)> prepare; // the model, not yet below the piece or hidden
        std::function<void(GameObject* bare, GameObject* model)> reveal;
    };
    const std::vector<Case> cases = {
        {"a renderer added to its child",
         [](GameObject* bare) { return GameObject::Create("model", bare->transform()); },
         [](GameObject*, GameObject* model) { model->AddComponent<MeshRenderer>("sndwBread"); }},
        {"a model moved under it",
         [](GameObject*) {
             GameObject* model = GameObject::Create("loose"); // in view on its own, not part of the piece
             model->transform()->SetPosition({0, 200, 0});
             model->AddComponent<MeshRenderer>("sndwBread");
             return model;
         },
         [](GameObject* bare, GameObject* model) { model->transform()->SetParent(bare->transform()); }},
        {"its hidden model shown",
         [](GameObject* bare) {
             GameObject* model = GameObject::Create("model", bare->transform());
             model->AddComponent<MeshRenderer>("sndwBread");
             model->SetActive(false);
             return model;
         },
         [](GameObject*, GameObject* model) { model->SetActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* bare = GameObject::Create("bare");
        bare->transform()->SetPosition({0, 200, 0}); // in view, with nothing to draw yet
        auto* bareTilt = bare->AddComponent<RotateController>();
        GameObject* model = c.prepare(bare);
        Frames(2);
        // The bare piece is already at a visible height, so this shows that position alone does
        // not count; there must be something to draw.
        EXPECT_FALSE(bareTilt->seen());
        c.reveal(bare, model);
        Frames(2);
        EXPECT_TRUE(bareTilt->seen());
        Object::DestroyImmediate(bare); // the model with it: it is below the piece now
    }
}

// A piece turned about up keeps that turn while it levels, and takes the turn it has each time it
// comes into view again (a piece out of its pool is turned anew).
TEST_F(Tilt, KeepsTheTurnAboutUpItCameIntoViewWith)
{
    const auto turn = [this] { return piece->transform()->eulerAngles().y; };
    // Both turns run on the same piece. A turn remembered from the first pass would give 40 where
    // 100 is expected.
    for (float y : {40.f, 100.f}) {
        SCOPED_TRACE(y);
        piece->SetActive(false);
        // Moved above the view while inactive, so that after activation it comes into view anew
        // and does not start out visible.
        piece->transform()->SetPosition({0, 400, 0});
        piece->transform()->SetEulerAngles({0, y, 0});
        piece->SetActive(true);
        Frames(1);
        piece->transform()->SetPosition({0, 200, 0});
        Frames(2);
        ASSERT_TRUE(tilt->seen());
        piece->transform()->SetPosition({0, 0, 0});
        Frames(1);
        EXPECT_NEAR(turn(), y, kTiltReadBack);
        EXPECT_NEAR(TiltX(), 10.f + 30.f * 200.f / 400.f, kTiltReadBack);
    }
}

TEST_F(Tilt, ABouncedPieceKeepsItsTilt)
{
    piece->transform()->SetPosition({0, 200, 0});
    Frames(2);
    piece->transform()->SetPosition({0, 0, 0});
    Frames(1);
    const float before = TiltX();
    // Touched the tower but not on it marks a bounced piece, whose tilt must stay at 25 degrees.
    // Levelling on to -150 would have given 10 + 30 * 50 / 400 = 13.75.
    entity->iTouchedTower = true;
    entity->iOnTower = false;
    piece->transform()->SetPosition({0, -150, 0});
    Frames(3);
    EXPECT_NEAR(TiltX(), before, kTiltReadBack);
    entity->iOnTower = true; // caught after all: it levels again
    Frames(1);
    // Levelling uses the present height, so the tilt goes straight to 13.75 without making up for
    // the frames it was held.
    EXPECT_NEAR(TiltX(), 10.f + 30.f * 50.f / 400.f, kTiltReadBack);
}

TEST_F(SceneView, AnimatorStopsAfterTheDelayOffScreenAndRestartsOnScreen)
{
    auto* go = GameObject::Create("finger");
    go->transform()->SetPosition({0, 900, 0}); // off screen
    go->SetActive(false);
    go->AddComponent<MeshRenderer>("fork");
    auto* animator = go->AddComponent<Animator>();
    auto* off = go->AddComponent<AnimatorVisibleOff>();
    off->TimeDelay = 0.05f; // below 0.1: becomes 0.2
    go->SetActive(true);
    // Two frames are well short of the 0.2 s delay, so the animator is still on; the 0.2 s that
    // follow take it past the delay.
    Frames(2);
    EXPECT_TRUE(animator->enabled());
    Seconds(0.2f);
    EXPECT_FALSE(animator->enabled());

    // A speed of 0 set while stopped shows that coming back on screen restores the speed to 1 as
    // well as enabling the animator.
    animator->SetSpeed(0.f);
    go->transform()->SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->speed(), 1.f);
    // Off and back on within the delay: the pending stop is cancelled.
    go->transform()->SetPosition({0, 900, 0});
    // Three frames are 0.05 s, less than the 0.2 s delay. The 0.5 s on screen afterwards is longer
    // than the delay, so a stop still pending would have fired by the check.
    Frames(3);
    go->transform()->SetPosition({0, 0, 0});
    Seconds(0.5f);
    EXPECT_TRUE(animator->enabled());
}
