/*
 * Runs the render system over small scenes and checks which renderers count as seen. A test moves
 * a piece or changes its layer, mask or switch, steps frames, then compares the watcher's list of
 * callbacks and isVisible() with what it expects. The list isn't cleared within a test, so each
 * expectation repeats the whole history so far. Sprite bounds are checked without stepping a
 * frame.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
struct Watcher : Component {
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};

class Visibility : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Built on the fixture's engine, so it is made after the base SetUp and released before
        // the base TearDown.
        system = std::make_unique<RenderSystem>(*engine);
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -550});
        camera = cam->AddComponent<Camera>();
        camera->SetFieldOfView(44.f);
        // A piece about the size of a slice of bread.
        ModelLibrary::Default().Register("visibilityPiece", [] {
            Model m("visibilityPiece");
            m.Add(MeshBuilder::Box({48.f, 8.f, 46.f}), {1.f, 1.f, 1.f, 1.f});
            return m;
        });
        piece = GameObject::Create("piece");
        watcher = piece->AddComponent<Watcher>();
        renderer = piece->AddComponent<MeshRenderer>("visibilityPiece");
    }
    void TearDown() override
    {
        system.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<RenderSystem> system;
    Camera* camera = nullptr;
    GameObject* piece = nullptr;
    Watcher* watcher = nullptr;
    MeshRenderer* renderer = nullptr;
};

using Calls = std::vector<std::string>;
} // namespace

TEST_F(Visibility, EnteringAndLeavingTheViewCallsBackOncePerChange)
{
    // At 550 units from a 44-degree camera the view reaches 550 * tan(22°), about 222 units, up
    // and down: 400 and -600 lie outside, 200 inside.
    piece->transform()->SetPosition({0, 400, 0}); // above the top edge
    Frames(2);
    EXPECT_TRUE(watcher->calls.empty());
    EXPECT_FALSE(renderer->isVisible());
    piece->transform()->SetPosition({0, 200, 0});
    Frames(3);
    EXPECT_EQ(watcher->calls, (Calls{"visible"}));
    EXPECT_TRUE(renderer->isVisible());
    piece->transform()->SetPosition({0, -600, 0});
    Frames(2);
    EXPECT_EQ(watcher->calls, (Calls{"visible", "invisible"}));
}

TEST_F(Visibility, OnlyCamerasThatSeeTheLayerCount)
{
    piece->SetLayer(8);
    // Clears the bit of layer 8, so the piece is in view of a camera that skips it; the second
    // camera has that bit alone.
    camera->SetCullingMask(~(1 << 8));
    Frames(1);
    EXPECT_FALSE(renderer->isVisible());
    auto* front = GameObject::Create("Front")->AddComponent<Camera>();
    front->transform()->SetPosition({0, 0, -550});
    front->SetCullingMask(1 << 8);
    Frames(1);
    EXPECT_EQ(watcher->calls, (Calls{"visible"}));
}

TEST_F(Visibility, DisablingTheRendererHidesItButADeactivatedObjectHearsNothing)
{
    Frames(1);
    renderer->SetEnabled(false);
    // No frame runs before this check, so the callback has to come from SetEnabled itself.
    EXPECT_EQ(watcher->calls, (Calls{"visible", "invisible"}));
    renderer->SetEnabled(true);
    Frames(1);
    piece->SetActive(false);
    EXPECT_EQ(watcher->calls, (Calls{"visible", "invisible", "visible"}));
    piece->SetActive(true);
    Frames(1);
    // Two visible calls in a row: deactivating sent no invisible, yet the piece is reported afresh
    // once active again.
    EXPECT_EQ(watcher->calls, (Calls{"visible", "invisible", "visible", "visible"}));
}

TEST_F(Visibility, SpriteBoundsFollowSizePivotAndScale)
{
    auto image = std::make_shared<Bitmap>(200, 100);
    auto* go = GameObject::Create("bg");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create("bg", image, 100.f, {0.f, 0.f}));
    go->transform()->SetLocalScale({3, 3, 1});
    go->transform()->SetPosition({10, 0, 0});
    // 200x100 pixels at 100 per unit make 2x1 units, scaled by 3 to 6x3. With the pivot at 0, 0
    // the picture spans x 10 to 16 and y 0 to 3.
    const LocalBounds b = sprite->worldBounds();
    EXPECT_NEAR(b.center.x, 13.f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(b.center.y, 1.5f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(b.extents.x, 3.f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(b.extents.y, 1.5f, zs_test::kFloatAfterSteps);
}

TEST_F(Visibility, UnknownModelNameIsLoggedAndDrawsNothing)
{
    auto* bad = GameObject::Create("bad")->AddComponent<MeshRenderer>();
    EXPECT_FALSE(bad->SetModel("noSuchModel"));
    EXPECT_TRUE(Logged("noSuchModel"));
    EXPECT_EQ(bad->model(), nullptr);
    Frames(1);
}
