/*
 * Checks how a perspective camera maps between screen and world, which boxes its frustum lets
 * through, and how cameras are found and ordered. The fixture puts one tagged camera 550 units in
 * front of the plane z = 0 on a 540 x 960 screen, and the expected numbers are worked out from
 * that setup. Screen size is static state that the camera's aspect follows, so it is set before
 * each test and reset after it.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {
class CameraTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Screen::SetSize(540, 960);
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -550});
        camera = go->AddComponent<Camera>();
        camera->SetFieldOfView(44.f);
    }
    void TearDown() override
    {
        Screen::Reset();
        EngineFixture::TearDown();
    }
    // Belongs to the game object made in SetUp; the tests only borrow it.
    Camera* camera = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tol = zs_test::kPlaceProjected)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

TEST_F(CameraTest, MainIsTheTaggedCameraAndAspectFollowsTheScreen)
{
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_NEAR(camera->aspect(), 0.5625f, zs_test::kFloatNearOne);
    Screen::SetSize(1000, 1000);
    EXPECT_NEAR(camera->aspect(), 1.f, zs_test::kFloatNearOne);
    // A set aspect wins over the screen's until ResetAspect, which goes back to the current 1000 /
    // 1000 and not to the 0.5625 of the start.
    camera->SetAspect(2.f);
    EXPECT_NEAR(camera->aspect(), 2.f, zs_test::kFloatNearOne);
    camera->ResetAspect();
    EXPECT_NEAR(camera->aspect(), 1.f, zs_test::kFloatNearOne);
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScreenPointsMapToThePlaneAtTheGivenDepth)
{
    // Half of the 44 degree vertical field at depth 550: tan(22 degrees) * 550 is about 222.2.
    // Times 0.5625 that gives a half width of about 125.
    const float halfHeight = std::tan(22.f * 3.14159265f / 180.f) * 550.f;
    struct Case {
        Vector3 screen;
        Vector3 world;
    };
    // Screen y grows upwards from the lower left corner, and z is the distance in front of the
    // camera. In the last case depth 275 is half of 550, so the right edge lies at half the width,
    // 62.5, and z is -550 + 275 = -275.
    const Case cases[] = {
        {{270, 480, 550}, {0, 0, 0}},
        {{270, 960, 550}, {0, halfHeight, 0}},
        {{0, 0, 550}, {-halfHeight * 0.5625f, -halfHeight, 0}},
        {{540, 480, 275}, {halfHeight * 0.5625f * 0.5f, 0, -275}},
    };
    for (const Case& c : cases) {
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
}

TEST_F(CameraTest, RotatedAndMovedCameraRoundTrips)
{
    camera->transform()->SetPosition({30, 80, -500});
    camera->transform()->SetEulerAngles({10, -5, 0});
    for (Vector3 screen : {Vector3{12, 900, 300}, Vector3{400, 100, 700}, Vector3{270, 480, 50}}) {
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
    }
    // Looking down a little: the screen centre at depth d is d along the camera's forward.
    ExpectNear(camera->ScreenToWorldPoint({270, 480, 100}),
               camera->transform()->position() + camera->transform()->forward() * 100.f);
}

TEST_F(CameraTest, FrustumSeesWhatIsOnScreenOnly)
{
    // Seen from z = -550, these planes let through z from -549 to 1450, so the box around 1500 is
    // too far even with its extents of 5.
    camera->SetClipPlanes(1.f, 2000.f);
    const Frustum f = camera->frustum();
    const float halfHeight = std::tan(22.f * 3.14159265f / 180.f) * 550.f;
    struct Case {
        Vector3 center;
        Vector3 extents;
        bool visible;
    };
    // Extents reach from the centre to each face. A centre 5 above the edge stays out with extent
    // 1 and comes 5 units into view with extent 10. The last case has no size at all and is tested
    // as a point.
    const Case cases[] = {
        {{0, 0, 0}, {1, 1, 1}, true},
        {{0, halfHeight + 5, 0}, {1, 1, 1}, false}, // just above the top edge
        {{0, halfHeight + 5, 0}, {1, 10, 1}, true}, // reaching into view
        {{-halfHeight * 0.5625f - 3, 0, 0}, {1, 1, 1}, false},
        {{0, 0, -600}, {5, 5, 5}, false}, // behind the camera
        {{0, 0, 1500}, {5, 5, 5}, false}, // beyond the far plane
        {{0, -halfHeight + 1, 0}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.Intersects(c.center, c.extents), c.visible) << c.center.x << "," << c.center.y << "," << c.center.z;
    }
}

TEST_F(CameraTest, CamerasAreOrderedByDepthAndCullingMaskSelectsLayers)
{
    auto* front = GameObject::Create("Front Camera")->AddComponent<Camera>();
    front->SetDepth(1.f);
    camera->SetDepth(-1.f);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{camera, front}));
    front->SetCullingMask(1 << 5);
    EXPECT_TRUE(front->SeesLayer(5));
    EXPECT_FALSE(front->SeesLayer(0));
    // A layer number too high for the mask's set bit gives a plain false.
    EXPECT_FALSE(front->SeesLayer(40));
    Object::DestroyImmediate(front->gameObject());
    // The destroyed camera has left the list at once; front must not be used from here on.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{camera}));
}
