#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// A backdrop 800 units square, 950 in front of a 44-degree camera that sees 768 units of height there.
class SpriteSidesTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        auto* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0.f, 0.f, -550.f});
        camera = eye->AddComponent<Camera>();
        camera->SetFieldOfView(44.f);
        backdrop = GameObject::Create("Backdrop")->AddComponent<SpriteRenderer>();
        backdrop->SetSprite(Sprite::Create("wall", std::make_shared<Bitmap>(100, 100), 1.f));
        backdrop->transform()->SetPosition({0.f, 0.f, 400.f});
        backdrop->transform()->SetLocalScale({8.f, 8.f, 1.f});
        backdrop->SetMirroredSides(true);
    }
    void TearDown() override
    {
        Screen::Reset();
        EngineFixture::TearDown();
    }
    Camera* camera = nullptr;
    SpriteRenderer* backdrop = nullptr;
};

TEST_F(SpriteSidesTest, AWideScreenGetsTheCopiesItsSidesNeed)
{
    struct Case {
        int width, height;
        float x, scaleX;
        SideCopies expected;
    };
    const Case cases[] = {
        {540, 960, 0.f, 8.f, {0, 0}}, // portrait: the picture is wider than the view
        {1280, 720, 0.f, 8.f, {1, 1}}, // 1365 units wide: a part of a copy on each side
        {2000, 400, 0.f, 8.f, {2, 2}}, // 3838 wide
        {1280, 720, 300.f, 8.f, {1, 0}}, // moved right: only the left side shows
        {1280, 720, 300.f, -8.f, {0, 1}}, // and turned round: its own right is on the screen's left
        {20000, 100, 0.f, 8.f, {SpriteRenderer::kMostCopies, SpriteRenderer::kMostCopies}},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        backdrop->transform()->SetPosition({c.x, 0.f, 400.f});
        backdrop->transform()->SetLocalScale({c.scaleX, 8.f, 1.f});
        const SideCopies got = backdrop->SideCopiesFor(*camera);
        EXPECT_EQ(got.left, c.expected.left) << c.width << "x" << c.height << " at " << c.x;
        EXPECT_EQ(got.right, c.expected.right) << c.width << "x" << c.height << " at " << c.x;
    }
    backdrop->SetMirroredSides(false);
    EXPECT_EQ(backdrop->SideCopiesFor(*camera), SideCopies{});
}
} // namespace
