/*
 * Tests single tweens on a bare TweenManager, without an engine or scene. Most tests start a tween
 * on a Prop, pass time by hand through Advance and check the value, the number of writes, the
 * callbacks and whether the handle is still active. Advance takes the scaled time first and the
 * real time second; where the time scale does not matter, both are the same. The chosen times are
 * mostly large steps, so expected values can be worked out directly from duration and ease.
 */
#include "engine/log/Debug.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/Tolerances.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A float property with a liveness flag, standing in for a scene object.
struct Prop {
    float value = 0.f;
    // Read by the liveness check that Float attaches. Setting it to false plays the part of a
    // destroyed object while the memory stays valid.
    bool alive = true;
    // Counts setter calls, which tells a property that was left alone from one that was written
    // with the value it already had.
    int writes = 0;
};

class TweenTest : public ::testing::Test {
protected:
    // The getter, setter and liveness check hold a reference to p, so p must stay at the same
    // address for as long as the manager may run the tween. Its address is also the target key
    // that IsTweening and KillByTarget look for.
    Tween Float(Prop& p, float end, float duration)
    {
        return tweens
            .To([&p] { return p.value; },
                [&p](float v) {
                    p.value = v;
                    ++p.writes;
                },
                end, duration)
            .SetTarget(&p, [&p] { return p.alive; });
    }
    // The frame count is rounded to the nearest whole, so a quotient such as 5.9999 still gives 6
    // frames and not 5.
    void Run(float seconds, float frame = kFrame)
    {
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) tweens.Advance(frame, frame);
    }

    TweenManager tweens;
    Prop prop;
};

TEST_F(TweenTest, ValueFollowsTheEaseFromTheStartValueToTheEnd)
{
    prop.value = 2.f;
    Tween linear = Float(prop, 12.f, 2.f).SetEase(Ease::Linear);
    // From 2 to 12 over 2 s, 0.5 s is a quarter of the way: 2 + 2.5 = 4.5. After 1.5 s it is 2 +
    // 7.5 = 9.5.
    tweens.Advance(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(prop.value, 4.5f);
    tweens.Advance(1.f, 1.f);
    EXPECT_FLOAT_EQ(prop.value, 9.5f);
    EXPECT_TRUE(linear.IsActive());
    tweens.Advance(1.f, 1.f); // past the end: clamps on the end value
    EXPECT_FLOAT_EQ(prop.value, 12.f);
    EXPECT_FALSE(linear.IsActive());

    Prop other;
    Float(other, 10.f, 2.f); // default ease is OutQuad
    tweens.Advance(1.f, 1.f);
    // Halfway through, OutQuad gives 1 - 0.5^2 = 0.75, so the value is 7.5 where a linear tween
    // would show 5.
    EXPECT_FLOAT_EQ(other.value, 7.5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds)
{
    Tween t = Float(prop, 10.f, 1.f).SetEase(Ease::Linear).SetDelay(1.f);
    tweens.Advance(0.5f, 0.5f);
    EXPECT_EQ(prop.writes, 0) << "nothing is touched during the delay";
    prop.value = 6.f; // someone else moves it meanwhile
    // 1.5 s have now passed, 1 s of it delay. The remaining 0.5 s counts within the same step, so
    // the tween runs from the 6 it finds to 10 and shows 8. Elapsed leaves the delay out.
    tweens.Advance(1.f, 1.f);
    EXPECT_FLOAT_EQ(prop.value, 8.f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, LoopsRestartOrYoyo)
{
    struct Case {
        int loops;
        LoopType type;
        float time;
        float expected;
        bool stillActive;
    };
    // Whole cycles passed decide the direction for Yoyo. At 101.25 s, 101 cycles are done, an odd
    // number, so the tween runs backwards and shows 10 - 2.5 = 7.5. Two Yoyo cycles end where they
    // began, at 0.
    const Case cases[] = {
        {3, LoopType::Restart, 0.5f, 5.f, true},   {3, LoopType::Restart, 1.25f, 2.5f, true},
        {3, LoopType::Restart, 2.75f, 7.5f, true}, {3, LoopType::Restart, 3.5f, 10.f, false},
        {2, LoopType::Yoyo, 1.25f, 7.5f, true},    {2, LoopType::Yoyo, 2.5f, 0.f, false},
        {-1, LoopType::Yoyo, 101.25f, 7.5f, true}, {-1, LoopType::Restart, 100.25f, 2.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("loops " + std::to_string(c.loops) + " at " + std::to_string(c.time));
        Prop p;
        Tween t = Float(p, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        tweens.Advance(c.time, c.time);
        EXPECT_NEAR(p.value, c.expected, zs_test::kFloatAfterSteps);
        EXPECT_EQ(t.IsActive(), c.stillActive);
        // The endless tweens would otherwise stay in the manager and write to this round's p after
        // it has gone out of scope, on the next round's Advance.
        t.Kill();
    }
}

TEST_F(TweenTest, CycleBoundaryShowsTheEndOfTheFinishedCycle)
{
    Float(prop, 10.f, 1.f).SetEase(Ease::Linear).SetLoops(3);
    tweens.Advance(1.f, 1.f);
    // Exactly 1 s belongs to the end of the first cycle, not to the start of the second, so the
    // full value is shown once before the restart.
    EXPECT_FLOAT_EQ(prop.value, 10.f);
    tweens.Advance(0.1f, 0.1f);
    EXPECT_NEAR(prop.value, 1.f, zs_test::kFloatAfterSteps);
}

TEST_F(TweenTest, SnappingRoundsEveryShownValue)
{
    Float(prop, 10.f, 1.f).SetEase(Ease::Linear).SetSnapping(true);
    struct Case {
        float step, expected;
    };
    // Steps land between whole numbers: 3.3, 3.7, 4.2, 4.5 (rounds away from zero), then the end.
    const Case cases[] = {{0.33f, 3.f}, {0.04f, 4.f}, {0.05f, 4.f}, {0.03f, 5.f}, {1.f, 10.f}};
    for (const Case& c : cases) {
        // Only the shown value is rounded; progress is kept exact. If a step went on from the
        // rounded value, the fourth would show 4 + 0.3, rounded to 4, instead of 5.
        tweens.Advance(c.step, c.step);
        EXPECT_FLOAT_EQ(prop.value, c.expected);
    }
}

TEST_F(TweenTest, IndependentTweensIgnoreTheTimeScale)
{
    Prop scaled, real;
    Float(scaled, 10.f, 1.f).SetEase(Ease::Linear);
    Float(real, 10.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    tweens.Advance(0.f, 0.25f); // time scale 0: the game is paused
    // A step of zero scaled time still starts the tween and writes its start value once.
    EXPECT_EQ(scaled.writes, 1);
    EXPECT_FLOAT_EQ(scaled.value, 0.f);
    EXPECT_FLOAT_EQ(real.value, 2.5f);
    tweens.Advance(0.5f, 0.25f); // slow motion the other way round
    // The scaled tween got 0 + 0.5 s and the real-time one 0.25 + 0.25 s, so both stand at the
    // middle although they arrived there by different clocks.
    EXPECT_FLOAT_EQ(scaled.value, 5.f);
    EXPECT_FLOAT_EQ(real.value, 5.f);

    // The new default applies to a tween made after it without a SetUpdate call: the one below
    // moves on real time while the scaled time stands still.
    tweens.SetDefaultIndependentUpdate(true);
    Prop later;
    Float(later, 10.f, 1.f).SetEase(Ease::Linear);
    tweens.Advance(0.f, 0.5f);
    EXPECT_FLOAT_EQ(later.value, 5.f);
}

TEST_F(TweenTest, CallbacksRunOnUpdateAndOnceOnComplete)
{
    int updates = 0, completes = 0;
    Float(prop, 1.f, 0.1f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    // Runs 24 frames past the end of the tween, so a callback that kept firing would raise the
    // counts.
    Run(0.5f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 6); // 0.1 s at 60 frames/s, the last frame reaching the end
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete)
{
    int completes = 0;
    Tween finish = Float(prop, 10.f, 5.f).OnComplete([&] { ++completes; });
    tweens.Advance(1.f, 1.f);
    finish.Kill(true);
    EXPECT_FLOAT_EQ(prop.value, 10.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(finish.IsActive());
    finish.Kill(true); // a dead handle does nothing
    EXPECT_EQ(completes, 1);

    Prop other;
    Tween stop = Float(other, 10.f, 5.f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    tweens.Advance(1.f, 1.f);
    stop.Kill();
    tweens.Advance(1.f, 1.f);
    // One of five seconds on a linear ease gives 2. The later advance must not change it, and the
    // count stays at 1 because a plain Kill skips OnComplete.
    EXPECT_FLOAT_EQ(other.value, 2.f);
    EXPECT_EQ(completes, 1);

    // A tween repeating forever completes at the end of the cycle it is in.
    Prop forever;
    Tween loop = Float(forever, 10.f, 1.f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    tweens.Advance(1.5f, 1.5f);
    // At 1.5 s the second cycle is on its way back, so the end of that cycle is the start value 0
    // and not 10.
    loop.Kill(true);
    EXPECT_FLOAT_EQ(forever.value, 0.f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, PauseHoldsPlayResumes)
{
    Tween t = Float(prop, 10.f, 1.f).SetEase(Ease::Linear);
    tweens.Advance(0.2f, 0.2f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Time that passes while paused is lost, not saved up: after Play the value goes on from 2 and
    // reaches 4 with the next 0.2 s.
    tweens.Advance(5.f, 5.f);
    EXPECT_FLOAT_EQ(prop.value, 2.f);
    t.Play();
    tweens.Advance(0.2f, 0.2f);
    EXPECT_FLOAT_EQ(prop.value, 4.f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, GotoShowsAnyTimeWithoutCallbacks)
{
    int completes = 0;
    Tween t = Float(prop, 10.f, 2.f).SetEase(Ease::Linear).SetDelay(3.f).OnComplete([&] { ++completes; });
    // Goto counts from the end of the delay, so 1.5 of 2 s shows 7.5 at once in spite of the 3 s
    // delay. Going to the very end at 2 s shows 10 without completing the tween, which is why it
    // can go back afterwards.
    t.Goto(1.5f);
    EXPECT_FLOAT_EQ(prop.value, 7.5f);
    t.Goto(2.f);
    EXPECT_FLOAT_EQ(prop.value, 10.f);
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(prop.value, 2.5f);
    EXPECT_FALSE(t.IsPlaying()) << "Goto leaves the tween paused";
    tweens.Advance(1.f, 1.f);
    EXPECT_FLOAT_EQ(prop.value, 2.5f);
    // The second argument lets the tween play on from there. One more second reaches the end and
    // gives the only completion of this test.
    t.Goto(1.f, true);
    tweens.Advance(1.f, 1.f);
    EXPECT_FLOAT_EQ(prop.value, 10.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ManySmallStepsLandWhereOneJumpDoes)
{
    // Ten minutes at 60 frames per second, compared with one jump to the same time.
    Prop stepped, jumped;
    Float(stepped, 1000.f, 600.f).SetEase(Ease::Linear);
    Tween jump = Float(jumped, 1000.f, 600.f).SetEase(Ease::Linear);
    // Pausing keeps the steps below away from this tween, so that Goto alone sets its value.
    jump.Pause();
    double total = 0.0;
    // 18000 frames are 300 s, half of the tween's length, so the value should be 500. The test
    // sums the same frame times in a double, to keep its own rounding out of the comparison.
    for (int i = 0; i < 18000; ++i) {
        tweens.Advance(kFrame, kFrame);
        total += kFrame;
    }
    jump.Goto(static_cast<float>(total));
    EXPECT_NEAR(stepped.value, 500.f, zs_test::kFloatLarge);
    EXPECT_NEAR(stepped.value, jumped.value, zs_test::kFloatLarge);
}

TEST_F(TweenTest, FromToStartsAtTheGivenValue)
{
    prop.value = 50.f;
    tweens.FromTo([this] { return prop.value; }, [this](float v) { prop.value = v; }, 0.f, 1.f, 1.f)
        .SetEase(Ease::Linear);
    // The getter would give 50, but the start value passed in wins: a quarter of the way from 0 to
    // 1 is 0.25.
    tweens.Advance(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(prop.value, 0.25f);
}

TEST_F(TweenTest, PunchSwingsAwayAndComesBackToRest)
{
    struct Case {
        int vibrato;
        float elasticity;
    };
    for (const Case c : {Case{10, 1.f}, Case{10, 0.f}, Case{3, 0.5f}}) {
        SCOPED_TRACE("vibrato " + std::to_string(c.vibrato) + " elasticity " + std::to_string(c.elasticity));
        Prop p;
        p.value = 5.f;
        Tween t =
            tweens.Punch([&p] { return p.value; }, [&p](float v) { p.value = v; }, 2.f, 1.f, c.vibrato, c.elasticity);
        float highest = 5.f, lowest = 5.f;
        bool firstMoveForward = false;
        // 70 frames outlast the one-second punch, so the value after the loop is the resting one.
        // Only the first frame decides whether the swing sets out in the direction of the punch.
        for (int i = 0; i < 70; ++i) {
            tweens.Advance(kFrame, kFrame);
            if (i == 0) firstMoveForward = p.value > 5.f;
            highest = std::max(highest, p.value);
            lowest = std::min(lowest, p.value);
        }
        EXPECT_TRUE(firstMoveForward);
        EXPECT_FLOAT_EQ(p.value, 5.f);
        EXPECT_FALSE(t.IsActive());
        EXPECT_GT(highest, 5.f + 2.f * 0.75f) << "the first swing goes most of the way";
        // 7 is the rest value 5 plus the punch of 2, so the swing may reach its full strength but
        // not pass it.
        EXPECT_LE(highest, 7.f);
        // The formula is the swing's fading envelope at the back swing, and the lowest point is
        // seen on frames: a tenth of the punch.
        constexpr float kBackSwing = 0.2f;
        // With vibrato 10 and elasticity 1 this is 2 * (1 - 0.15) = 1.7, a lowest point near 3.3.
        // With vibrato 3 and elasticity 0.5 it is 0.5, and with elasticity 0 it is 0, so the value
        // hardly drops below rest.
        EXPECT_NEAR(5.f - lowest, 2.f * c.elasticity * (1.f - 1.5f / static_cast<float>(c.vibrato)), kBackSwing);
    }
}

TEST_F(TweenTest, DestroyedTargetIsDroppedSilently)
{
    int callbacks = 0;
    Float(prop, 10.f, 1.f).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
    tweens.Advance(0.1f, 0.1f);
    const int writes = prop.writes;
    // The first step has already run OnUpdate, so the count starts again here and covers only what
    // happens after the target is gone.
    callbacks = 0;
    prop.alive = false;
    tweens.Advance(0.1f, 0.1f);
    tweens.Advance(1.f, 1.f);
    EXPECT_EQ(prop.writes, writes);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // Also when the target is gone before the tween ever ran, and on Kill(complete).
    Prop early;
    Tween t = Float(early, 10.f, 1.f).OnComplete([&] { ++callbacks; });
    early.alive = false;
    // Completing would normally write the end value and call OnComplete. With a dead target
    // neither may happen, and no write took place earlier because no time has passed.
    t.Kill(true);
    EXPECT_EQ(early.writes, 0);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, KillByIdOrTargetTakesOnlyTheMatches)
{
    Prop a, b, c;
    Float(a, 1.f, 1.f).SetId("score");
    Float(b, 1.f, 1.f).SetId("score");
    Tween other = Float(c, 1.f, 1.f).SetId("money");
    EXPECT_EQ(tweens.KillById("score"), 2);
    EXPECT_EQ(tweens.KillById("score"), 0);
    EXPECT_EQ(tweens.KillById(""), 0) << "an empty id matches nothing";
    EXPECT_TRUE(other.IsActive());
    EXPECT_TRUE(tweens.IsTweening(&c));
    // The tween on a went with the "score" kill above, so nothing is left to match. The kill of c
    // passes true, which takes its value to the end.
    EXPECT_EQ(tweens.KillByTarget(&a), 0);
    EXPECT_EQ(tweens.KillByTarget(&c, true), 1);
    EXPECT_FLOAT_EQ(c.value, 1.f);
    EXPECT_FALSE(tweens.IsTweening(&c));

    Float(a, 1.f, 1.f);
    Float(b, 1.f, 1.f);
    EXPECT_EQ(tweens.KillAll(), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, OldHandlesStayDeadWhenTheirSlotIsReused)
{
    Tween first = Float(prop, 1.f, 1.f);
    first.Kill();
    Prop other;
    Tween second = Float(other, 1.f, 1.f);
    EXPECT_FALSE(first.IsActive());
    // The old handle must not reach the tween made after its own was killed: neither this Kill nor
    // the Pause below may affect the second one. A handle that was not given a tween counts as
    // inactive too.
    first.Kill();
    first.SetEase(Ease::Linear).Pause();
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidFrame)
{
    Prop a, b, c;
    Tween victim = Float(b, 10.f, 1.f);
    // This tween lasts 0.01 s, so it completes in the first step. Its callback ends one tween and
    // adds another while the manager is still advancing them.
    Float(a, 1.f, 0.01f).OnComplete([&] {
        victim.Kill();
        Float(c, 10.f, 1.f).SetEase(Ease::Linear);
    });
    // Declared before it is assigned so that the callback can capture it by reference; by the time
    // OnUpdate runs, it holds the tween's own handle. The completing kill from inside the update
    // takes the value to 1 at once.
    Tween self;
    self = Float(prop, 1.f, 1.f).OnUpdate([&] { self.Kill(true); });
    tweens.Advance(0.5f, 0.5f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(c.value, 0.f) << "a tween made during a frame starts with the next one";
    EXPECT_FLOAT_EQ(prop.value, 1.f);
    tweens.Advance(0.5f, 0.5f);
    // The new tween missed the step it was made in and got only the second 0.5 s, half of its
    // length.
    EXPECT_FLOAT_EQ(c.value, 5.f);
}

TEST_F(TweenTest, PastCapacityTheRoomGrowsWithAWarning)
{
    std::vector<std::string> warnings;
    Debug::SetCapture([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    tweens.SetCapacity(2, 1);
    // The vector gets its full size up front, because the tweens hold references to its elements
    // and growing it later would move them.
    std::vector<Prop> props(3);
    for (Prop& p : props) Float(p, 1.f, 1.f).SetEase(Ease::Linear);
    Debug::SetCapture(nullptr);
    // A fatal check, since the next line reads the first warning. Only the third tween goes past
    // the room for two, and all three must still run.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("more than 2 tweens"), std::string::npos);
    tweens.Advance(0.5f, 0.5f);
    for (const Prop& p : props) EXPECT_FLOAT_EQ(p.value, 0.5f);
}

} // namespace
