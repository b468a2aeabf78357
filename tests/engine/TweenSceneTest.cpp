/*
 * Runs transform tweens through a whole engine, so that frames, time scale, object destruction and
 * engine shutdown all take part. A test makes transforms, starts tweens, steps the fixture's
 * frames and measures how far the result lies from the expected point. Expected values take 60
 * frames as one second at time scale 1. Several tests run longer than the tween lasts, so that a
 * callback or write that should not happen has had time to show up.
 */
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Tolerances.h"

using namespace engine;

namespace {

// How far a transform value is from where the test expects it.
float Off(Vector3 actual, Vector3 expected) { return Vector3::Distance(actual, expected); }

// Adds a short way to make named transforms; the engine, the frame stepping and the log check come
// from the base fixture.
class TweenSceneTest : public EngineFixture {
protected:
    Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->transform();
    }
};

TEST_F(TweenSceneTest, MovesAdvanceWithTheEngineFrames)
{
    Transform* parent = Make("parent");
    parent->SetPosition({100, 0, 0});
    Transform* world = Make("world", parent);
    Transform* local = Make("local", parent);
    DOMove(world, {0, 60, 0}, 1.f).SetEase(Ease::Linear);
    DOLocalMove(local, {0, 60, 0}, 1.f).SetEase(Ease::Linear);
    Frames(30);
    // Halfway, the world tween has gone from {100, 0, 0} towards {0, 60, 0} and stands at {50, 30,
    // 0}. The local one has gone from 0 to 30 in its parent's space, so the parent's offset of 100
    // still shows in its world position.
    EXPECT_LT(Off(world->position(), {50, 30, 0}), zs_test::kFloatLarge);
    EXPECT_LT(Off(local->position(), {100, 30, 0}), zs_test::kFloatLarge);
    Frames(30);
    EXPECT_LT(Off(world->position(), {0, 60, 0}), zs_test::kFloatLarge);
    EXPECT_LT(Off(local->localPosition(), {0, 60, 0}), zs_test::kFloatLarge);
    EXPECT_FALSE(Tweens::IsTweening(world));
}

TEST_F(TweenSceneTest, SingleAxisMovesLeaveTheOtherAxesToOthers)
{
    Transform* t = Make("t");
    t->SetLocalPosition({0, 0, 5});
    DOLocalMoveX(t, 10.f, 1.f).SetEase(Ease::Linear);
    DOLocalMoveY(t, -10.f, 0.5f).SetEase(Ease::Linear);
    Frames(30);
    // X is halfway to 10, the shorter Y tween has ended at -10, and Z keeps the 5 set at the
    // start. A move that wrote the whole vector would overwrite the axis of the other.
    EXPECT_LT(Off(t->localPosition(), {5, -10, 5}), zs_test::kFloatLarge);
    DOMoveZ(t, 0.f, 0.5f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_LT(Off(t->position(), {10, -10, 0}), zs_test::kFloatLarge);
}

TEST_F(TweenSceneTest, SnappedMoveShowsWholeUnitsOnly)
{
    Transform* t = Make("t");
    DOMove(t, {10.f, -7.f, 3.f}, 1.f, true);
    // One frame more than the second needs, so rounding in the summed frame times cannot leave the
    // move just short of its end. The comparisons are exact because a snapped value is a whole
    // number.
    for (int i = 0; i < 61; ++i) {
        Frames(1);
        const Vector3 p = t->position();
        ASSERT_EQ(p.x, std::round(p.x));
        ASSERT_EQ(p.y, std::round(p.y));
        ASSERT_EQ(p.z, std::round(p.z));
    }
    EXPECT_EQ(t->position(), Vector3(10, -7, 3));
}

TEST_F(TweenSceneTest, RotateTakesTheShortWayAndScaleGrows)
{
    Transform* t = Make("t");
    // From 350 to 10 degrees the short way is 20 degrees through 0, so the halfway rotation is 0.
    // Interpolating the plain numbers would give 180 there.
    t->SetEulerAngles({0, 350, 0});
    DORotate(t, {0, 10, 0}, 1.f).SetEase(Ease::Linear);
    DOScale(t, 3.f, 1.f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 0, 0)), 0.05f);
    EXPECT_LT(Off(t->localScale(), {2, 2, 2}), zs_test::kFloatLarge);
    Frames(30);
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 10, 0)), 0.05f);
    EXPECT_LT(Off(t->localScale(), {3, 3, 3}), zs_test::kFloatLarge);
}

TEST_F(TweenSceneTest, PunchesReturnTheTransformToRest)
{
    Transform* t = Make("t");
    t->SetLocalPosition({1, 2, 3});
    DOPunchPosition(t, {0, 20, 0}, 0.5f);
    DOPunchRotation(t, {20, 20, 20}, 1.f, 10, 1.f);
    DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.f);
    // Two frames in, the punches are still on their first outward swing, so position and scale lie
    // above their rest values. The 60 frames that follow pass the longest punch, which lasts one
    // second.
    Frames(2);
    EXPECT_GT(t->localPosition().y, 2.f);
    EXPECT_GT(t->localScale().x, 1.f);
    EXPECT_GT(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 1.f);
    Frames(60);
    EXPECT_LT(Off(t->localPosition(), {1, 2, 3}), zs_test::kFloatLarge);
    EXPECT_LT(Off(t->localScale(), {1, 1, 1}), zs_test::kFloatLarge);
    EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.05f);
}

TEST_F(TweenSceneTest, TimeScaleStopsGameTweensButNotIndependentOnes)
{
    Transform* game = Make("game");
    Transform* menu = Make("menu");
    DOMoveX(game, 10.f, 1.f).SetEase(Ease::Linear);
    DOMoveX(menu, 10.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    // Scale 0 for 30 frames leaves the game tween at 0 while the independent one covers half its
    // way. Scale 2 for 15 frames then gives the game tween 0.5 s, so x = 5, and the menu tween
    // 0.25 s more, so x = 7.5.
    Time::SetTimeScale(0.f);
    Frames(30);
    EXPECT_FLOAT_EQ(game->position().x, 0.f);
    EXPECT_NEAR(menu->position().x, 5.f, zs_test::kFloatLarge);
    Time::SetTimeScale(2.f);
    Frames(15);
    EXPECT_NEAR(game->position().x, 5.f, zs_test::kFloatLarge);
    EXPECT_NEAR(menu->position().x, 7.5f, zs_test::kFloatLarge);
}

TEST_F(TweenSceneTest, DestroyedObjectEndsItsTweensSilently)
{
    Transform* t = Make("doomed");
    Transform* other = Make("other");
    int callbacks = 0;
    DOMove(t, {10, 0, 0}, 1.f).OnComplete([&] { ++callbacks; });
    Sequence s = Tweens::NewSequence();
    // One child's target is destroyed and the other's lives on. The whole sequence must still end,
    // including the scale of the surviving object, or the active count below would not be 0.
    s.Append(DOScale(t, 2.f, 1.f)).Join(DOScale(other, 2.f, 1.f)).OnComplete([&] { ++callbacks; });
    Frames(10);
    Object::Destroy(t->gameObject());
    Frames(100);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
    EXPECT_FALSE(Logged("Tweens:")) << "no warning either";
}

TEST_F(TweenSceneTest, KillByTransform)
{
    Transform* t = Make("t");
    Tween move = DOMove(t, {10, 0, 0}, 1.f);
    Tween scale = DOScale(t, 2.f, 1.f);
    // No frame runs in this test, so the end values checked below can only come from the
    // completing kill.
    EXPECT_EQ(DOKill(t, true), 2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_LT(Off(t->position(), {10, 0, 0}), zs_test::kFloatLarge);
    EXPECT_LT(Off(t->localScale(), {2, 2, 2}), zs_test::kFloatLarge);
}

TEST_F(TweenSceneTest, MissingObjectGivesAQuietHandleAndAWarning)
{
    // The handle must accept the usual chained calls although there is no tween behind it. The
    // callback fails the test if it runs at any time, also during the 70 frames, which outlast the
    // requested second.
    Tween t = DOMove(nullptr, {1, 1, 1}, 1.f).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    EXPECT_FALSE(t.IsActive());
    Frames(70);
    EXPECT_TRUE(Logged("Tweens: move on a missing object"));
}

TEST_F(TweenSceneTest, GenericToDrivesAnyValueEachFrame)
{
    float volume = 1.f;
    Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(volume, 0.5f, zs_test::kFloatAfterSteps);
}

TEST_F(TweenSceneTest, TweensOfAnEngineThatShutDownAreDroppedByTheNext)
{
    int callbacks = 0;
    float value = 0.f;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.f, 10.f).OnComplete([&] { ++callbacks; });
    Frames(1);
    // The old engine is destroyed before the next one is built. Assigning the new one directly
    // would construct it while the old one still existed.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
    // More than 11 seconds, enough for the dropped 10-second tween to have completed if it had
    // survived.
    Frames(700);
    EXPECT_EQ(callbacks, 0);
    // And the new engine advances new tweens.
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 5.f, 0.1f);
    Frames(10);
    EXPECT_FLOAT_EQ(value, 5.f);
}

} // namespace
