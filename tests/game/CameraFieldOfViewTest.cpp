/*
 * Checks how far the camera controller widens the view on narrow screens, and that both cameras
 * and the listeners get the new value in the frame of the change. The fixture collects each
 * announced angle in `announced`, so a test can count announcements as well as compare them.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/play/CameraController.h"
#include "support/EngineFixture.h"

namespace {

// The widened views are written to two decimals of a degree, for aspects given to two or
// three figures.
constexpr float kDegreesAsWritten = 0.05f;

class CameraFieldOfViewTest : public EngineFixture {
protected:
    void TearDown() override
    {
        engine::Screen::Reset();
        EngineFixture::TearDown();
    }
    engine::Camera* MakeCamera(const char* name, float fov)
    {
        auto* go = engine::GameObject::Create(name);
        auto* cam = go->AddComponent<engine::Camera>();
        cam->SetFieldOfView(fov);
        return cam;
    }
    // The object stays inactive until the cameras and the listener are in place, so the
    // announcement made on activation already reaches `announced`.
    CameraController* MakeController(engine::Camera* main, engine::Camera* front)
    {
        auto* go = engine::GameObject::Create("CameraController");
        go->SetActive(false);
        auto* c = go->AddComponent<CameraController>();
        c->CameraMain = main;
        c->CameraFront = front;
        c->actionFieldOfView.Add(this, "log", [this](float fov) { announced.push_back(fov); });
        go->SetActive(true);
        return c;
    }
    std::vector<float> announced;
};

TEST_F(CameraFieldOfViewTest, NarrowScreensWidenTheView)
{
    struct Case {
        float aspect, added;
    };
    // The added angles fit a straight line below 0.5625 of about 107.1 degrees per unit of aspect:
    // 0.1125 * 107.1 = 12.05 at 0.45. At 0.30 the line would give 28.1, but the addition is held
    // at 24.
    for (Case c : {Case{0.5625f, 0.f}, Case{0.75f, 0.f}, Case{0.45f, 12.05f}, Case{0.34f, 23.83f}, Case{0.30f, 24.f}}) {
        EXPECT_NEAR(CameraController::FieldOfViewFor(44.f, c.aspect) - 44.f, c.added, kDegreesAsWritten) << c.aspect;
    }
}

TEST_F(CameraFieldOfViewTest, BothCamerasTakeTheViewAndEveryChangeIsAnnouncedInItsFrame)
{
    // 540 / 960 = 0.5625, where nothing is added, so the main camera's 44 is also what the front
    // one takes in place of its 10.
    engine::Screen::SetSize(540, 960);
    auto* main = MakeCamera("Main", 44.f);
    auto* front = MakeCamera("Front", 10.f);
    auto* c = MakeController(main, front);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_FLOAT_EQ(announced[0], 44.f);
    EXPECT_FLOAT_EQ(front->fieldOfView(), 44.f);

    Frames(3);
    EXPECT_EQ(announced.size(), 1u) << "nothing changed";

    engine::Screen::SetSize(432, 960); // aspect 0.45
    Frames(1);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_NEAR(announced[1], 56.05f, kDegreesAsWritten);
    EXPECT_FLOAT_EQ(main->fieldOfView(), announced[1]);
    EXPECT_FLOAT_EQ(front->fieldOfView(), announced[1]);
    EXPECT_FLOAT_EQ(c->GetCameraSize(), announced[1]);
    EXPECT_FLOAT_EQ(c->defaultFieldOfView(), 44.f) << "the scene's value stays the base";
}

} // namespace
