/*
 * Tests sequences, which place tweens, callbacks and pauses on one timeline, by driving a bare
 * TweenManager by hand without an engine. Tests build a sequence from linear tweens over local
 * floats, move time with Advance, Run or Goto, and compare the floats and the order of the notes
 * in the log. Large single steps are used on purpose: a sequence must give the same result when
 * one step jumps over several of its items.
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

// Each test gets a new manager and an empty log, so active counts and note orders do not carry
// over from one test to the next.
class TweenSequenceTest : public ::testing::Test {
protected:
    // The tween keeps a reference to value, so the float has to outlive every Advance that can
    // still reach the tween. Linear easing makes expected values simple shares of the way: 0 to 10
    // over 1 s shows 2.5 at 0.25 s.
    Tween Linear(float& value, float end, float duration)
    {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Copies the text into the callback, so a temporary string may be passed. Running the callback
    // appends the text to the log, which turns the firing order into a list that can be compared.
    std::function<void()> Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
    // Rounds to the nearest frame count, since the division can land just below a whole number and
    // cutting it off would lose a frame. Both arguments of Advance get the same time, as at time
    // scale 1.
    void Run(float seconds)
    {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) tweens.Advance(kFrame, kFrame);
    }

    TweenManager tweens;
    std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline)
{
    float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(a, 10.f, 1.f)) // 0..1
        .Append(Linear(b, 10.f, 2.f)) // 1..3
        .Join(Linear(c, 10.f, 1.f)) // with b: 1..2
        .Insert(0.5f, Linear(d, 10.f, 1.f)); // 0.5..1.5
    // The length is the latest end on the timeline, not the sum of the four durations, which would
    // be 5.
    EXPECT_FLOAT_EQ(s.Duration(), 3.f);
    struct Case {
        float time, a, b, c, d;
    };
    // At 1.5 s, for example, a has ended at 10, b is 0.5 s into its 2 s and shows 2.5, c is
    // halfway at 5, and d has just ended at 10.
    const Case cases[] = {
        {0.25f, 2.5f, 0.f, 0.f, 0.f},
        {0.75f, 7.5f, 0.f, 0.f, 2.5f},
        {1.5f, 10.f, 2.5f, 5.f, 10.f},
        {2.5f, 10.f, 7.5f, 10.f, 10.f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("at " + std::to_string(k.time));
        s.Goto(k.time);
        EXPECT_NEAR(a, k.a, zs_test::kFloatAfterSteps);
        EXPECT_NEAR(b, k.b, zs_test::kFloatAfterSteps);
        EXPECT_NEAR(c, k.c, zs_test::kFloatAfterSteps);
        EXPECT_NEAR(d, k.d, zs_test::kFloatAfterSteps);
    }
}

TEST_F(TweenSequenceTest, ATweenAfterAnotherOnTheSameValueStartsWhereTheFirstEnded)
{
    float x = 0.f;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 10.f, 1.f)).Append(Linear(x, 4.f, 1.f));
    tweens.Advance(1.5f, 1.5f); // one jump across the first tween
    // The first tween must be brought to its end before the second reads its start value. The
    // second then runs from 10 to 4 and shows 7 at its middle; had it read its start when it was
    // appended, it would show 2.
    EXPECT_FLOAT_EQ(x, 7.f);
    tweens.Advance(1.f, 1.f);
    EXPECT_FLOAT_EQ(x, 4.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, CallbacksIntervalsAndCompletionsComeInTimeOrder)
{
    // Whether it is played frame by frame or in one jump, the order is the same.
    for (const float step : {kFrame, 10.f}) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Both passes share the fixture's log, so it has to be emptied before the second one. A
        // step of 10 s crosses the whole 1.25 s timeline in one Advance.
        log.clear();
        float x = 0.f, y = 0.f;
        Sequence s = tweens.NewSequence();
        s.AppendCallback(Note("start"))
            .Append(Linear(x, 1.f, 0.5f).OnComplete(Note("x done")))
            .AppendCallback(Note("after x"))
            .AppendInterval(0.25f)
            .AppendCallback(Note("after wait"))
            .Append(Linear(y, 1.f, 0.5f).OnComplete(Note("y done")))
            .InsertCallback(0.1f, Note("at 0.1"))
            .OnComplete(Note("sequence done"));
        // Only the tweens and the interval take time: 0.5 + 0.25 + 0.5. Callbacks have no length,
        // and the inserted one lies inside the existing span.
        EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
        // The cap of 200 steps makes a sequence that does not end fail the comparison below
        // instead of hanging the test.
        for (int i = 0; i < 200 && s.IsActive(); ++i) tweens.Advance(step, step);
        const std::vector<std::string> expected = {"start",      "at 0.1", "x done",       "after x",
                                                   "after wait", "y done", "sequence done"};
        EXPECT_EQ(log, expected);
    }
}

TEST_F(TweenSequenceTest, ACallbackSeesTheTimelineAtItsOwnTime)
{
    float x = 0.f;
    float seen = -1.f;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 10.f, 1.f)).InsertCallback(0.5f, [&] { seen = x; });
    // One step passes both the callback at 0.5 s and the end. The tween has to be shown at 0.5 s
    // when the callback runs, so it sees 5 and not the final 10.
    tweens.Advance(2.f, 2.f);
    EXPECT_FLOAT_EQ(seen, 5.f);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindAndFireAgain)
{
    float x = 0.f;
    int calls = 0, completes = 0;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 10.f, 1.f)).AppendCallback([&] { ++calls; }).SetLoops(3).OnComplete([&] { ++completes; });
    // 1.5 s is one full cycle and half of the second: the callback has fired once and x has
    // restarted to reach 5. The next 1.5 s ends cycles two and three, giving three calls but a
    // single completion.
    tweens.Advance(1.5f, 1.5f);
    EXPECT_FLOAT_EQ(x, 5.f);
    EXPECT_EQ(calls, 1);
    tweens.Advance(1.5f, 1.5f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(x, 10.f);
}

TEST_F(TweenSequenceTest, YoyoPlaysTheTimelineBackwards)
{
    float x = 0.f, y = 0.f;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 10.f, 1.f)).Append(Linear(y, 10.f, 1.f)).SetLoops(-1, LoopType::Yoyo);
    struct Case {
        float advance, x, y;
    };
    // The timeline is 2 s long and time adds up over the rows. At 2.5 s it is 0.5 s into the way
    // back, which is position 1.5 again; 3.5 s is position 0.5 on the way back, and 4.5 s is
    // position 0.5 going forward.
    const Case cases[] = {{1.5f, 10.f, 5.f}, {1.f, 10.f, 5.f}, {1.f, 5.f, 0.f}, {1.f, 5.f, 0.f}};
    for (const Case& k : cases) {
        tweens.Advance(k.advance, k.advance);
        EXPECT_NEAR(x, k.x, zs_test::kFloatAfterSteps);
        EXPECT_NEAR(y, k.y, zs_test::kFloatAfterSteps);
    }
    EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenSequenceTest, ForeverLoopingFingerSwingRepeatsItsPath)
{
    // A hint swings left and right forever; after any number of cycles it is on the same path.
    // A hundred seconds of frame steps add up their rounding.
    constexpr float kAfterManyCycles = 1e-2f;
    float x = 0.f;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, -50.f, 0.5f)).Append(Linear(x, 50.f, 0.5f)).SetLoops(-1);
    Run(0.25f);
    const float firstCycle = x;
    Run(100.f);
    // A cycle lasts 1 s, so 100 s later the sequence is at the same point. The first tween must
    // keep the start value 0 of the first cycle: if it read its start again, it would run from 50
    // to -50 and show 0 here instead of -25.
    EXPECT_NEAR(x, firstCycle, kAfterManyCycles);
    EXPECT_NEAR(firstCycle, -25.f, kAfterManyCycles);
    s.Kill();
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, KillWithCompleteRunsTheRestAndOnComplete)
{
    float x = 0.f;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 1.f, 1.f)).AppendCallback(Note("middle")).AppendInterval(5.f).OnComplete(Note("done"));
    tweens.Advance(0.2f, 0.2f);
    // Completing skips the rest of the tween and the 5 s wait at once, yet still fires the
    // callback that lies between them and then OnComplete.
    s.Kill(true);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "done"}));

    log.clear();
    Sequence quiet = tweens.NewSequence();
    quiet.AppendInterval(1.f).AppendCallback(Note("never")).OnComplete(Note("never"));
    // The two advances add up to 1.5 s, past the callback at 1 s, so a sequence that survived the
    // plain Kill would have written to the log.
    tweens.Advance(0.5f, 0.5f);
    quiet.Kill();
    tweens.Advance(1.f, 1.f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, SequenceEaseShapesTheWholeTimeline)
{
    float x = 0.f;
    Sequence s = tweens.NewSequence();
    // Both tweens drive x, up to 10 and back to 0, and their own easing is linear, so the curve
    // seen in x comes from the sequence. Eased time 1.125 is 0.125 s into the way down: 10 - 1.25
    // = 8.75.
    s.Append(Linear(x, 10.f, 1.f)).Append(Linear(x, 0.f, 1.f)).SetEase(Ease::InQuad);
    s.Goto(1.f); // eased time 2 * (0.5)^2 = 0.5
    EXPECT_NEAR(x, 5.f, zs_test::kFloatAfterSteps);
    s.Goto(1.5f); // eased time 2 * 0.75^2 = 1.125
    EXPECT_NEAR(x, 8.75f, zs_test::kFloatAfterSteps);

    // A springy curve swings the timeline back and forth around its end: the callbacks
    // there still fire once.
    float y = 0.f;
    int atEnd = 0;
    Sequence springy = tweens.NewSequence();
    springy.Append(Linear(y, 10.f, 1.f)).AppendCallback([&] { ++atEnd; }).SetEase(Ease::OutElastic);
    Run(1.5f);
    EXPECT_EQ(atEnd, 1);
    EXPECT_FLOAT_EQ(y, 10.f);
}

TEST_F(TweenSequenceTest, PrependPutsThingsBeforeEverything)
{
    float x = 0.f, y = 0.f;
    Sequence s = tweens.NewSequence();
    // The interval is prepended last and so comes first: wait 0 to 0.5, y from 0.5 to 1.5, x from
    // 1.5 to 2.5. That puts y at its middle at 1 s and x at its middle at 2 s.
    s.Append(Linear(x, 10.f, 1.f)).Prepend(Linear(y, 10.f, 1.f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    s.Goto(1.f);
    EXPECT_NEAR(y, 5.f, zs_test::kFloatAfterSteps);
    EXPECT_FLOAT_EQ(x, 0.f);
    s.Goto(2.f);
    EXPECT_NEAR(x, 5.f, zs_test::kFloatAfterSteps);
}

TEST_F(TweenSequenceTest, AddingToAPlayingSequenceOrReusingATweenIsRefused)
{
    std::vector<std::string> warnings;
    Debug::SetCapture([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    float x = 0.f, y = 0.f;
    Tween first = Linear(x, 1.f, 1.f);
    Sequence s = tweens.NewSequence();
    s.Append(first);
    tweens.NewSequence().Append(first); // already in a sequence
    tweens.Advance(0.1f, 0.1f);
    s.Append(Linear(y, 1.f, 1.f)).AppendInterval(3.f); // already playing
    s.Append(s);
    // The capture refers to the local vector, so it is removed before that goes out of scope. Four
    // warnings are due: the reused tween, the late Append, the late AppendInterval and the
    // sequence added to itself.
    Debug::SetCapture(nullptr);
    EXPECT_EQ(warnings.size(), 4u);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    first.Kill(); // a nested tween is driven by its sequence
    first.Pause();
    tweens.Advance(0.4f, 0.4f);
    // Reaching 0.5 after 0.1 s + 0.4 s shows that neither Kill nor Pause on the nested tween had
    // an effect.
    EXPECT_NEAR(x, 0.5f, zs_test::kFloatAfterSteps);
}

TEST_F(TweenSequenceTest, AChildWhoseTargetDiesTakesTheSequenceDownSilently)
{
    float x = 0.f, y = 0.f;
    bool alive = true;
    Sequence s = tweens.NewSequence();
    // The liveness check belongs to the second child only, and the flag drops while the first is
    // still playing. The next advance would cross the whole timeline, yet y stays unwritten and
    // neither note is logged.
    s.Append(Linear(x, 1.f, 1.f))
        .Append(Linear(y, 1.f, 1.f).SetTarget(&y, [&] { return alive; }))
        .AppendCallback(Note("would touch the dead object"))
        .OnComplete(Note("done"));
    EXPECT_TRUE(tweens.IsTweening(&y));
    tweens.Advance(0.5f, 0.5f);
    alive = false;
    tweens.Advance(5.f, 5.f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(y, 0.f);
}

TEST_F(TweenSequenceTest, KillByTargetReachesIntoSequencesAndIdsMatchSequences)
{
    float x = 0.f;
    int key = 0;
    Sequence byTarget = tweens.NewSequence();
    // The target is used as a key by its address, so any object will do. It is set on the child,
    // but the kill ends the sequence that holds it and counts it as one.
    byTarget.Append(Linear(x, 1.f, 1.f).SetTarget(&key));
    Sequence byId = tweens.NewSequence().SetId("ChangeNumberOnce7");
    byId.AppendInterval(1.f);
    EXPECT_EQ(tweens.KillByTarget(&key), 1);
    EXPECT_FALSE(byTarget.IsActive());
    EXPECT_EQ(tweens.KillById("ChangeNumberOnce7"), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, PausedSequenceHoldsItsChildren)
{
    float x = 0.f;
    Sequence s = tweens.NewSequence();
    s.Append(Linear(x, 10.f, 1.f));
    tweens.Advance(0.3f, 0.3f);
    s.Pause();
    tweens.Advance(1.f, 1.f);
    // 0.3 s of play gives 3. The second that passes while paused is not made up later, so another
    // 0.3 s after Play gives 6.
    EXPECT_FLOAT_EQ(x, 3.f);
    s.Play();
    tweens.Advance(0.3f, 0.3f);
    EXPECT_FLOAT_EQ(x, 6.f);
}

TEST_F(TweenSequenceTest, EmptyAndCallbackOnlySequencesFinishOnTheirFirstFrame)
{
    int calls = 0;
    Sequence empty = tweens.NewSequence().OnComplete([&] { ++calls; });
    Sequence callbackOnly = tweens.NewSequence().SetLoops(-1);
    callbackOnly.AppendCallback([&] { ++calls; });
    tweens.Advance(kFrame, kFrame);
    // One call comes from the empty sequence's OnComplete, the other from the callback. The
    // endless loop setting does not make the callback fire again.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(callbackOnly.IsActive()) << "a zero-length timeline cannot repeat forever";
}

TEST_F(TweenSequenceTest, NestedSequencePlaysInsideItsParent)
{
    float x = 0.f, y = 0.f;
    Sequence inner = tweens.NewSequence();
    inner.Append(Linear(x, 10.f, 1.f)).AppendCallback(Note("inner end"));
    Sequence outer = tweens.NewSequence();
    // The join lines y up with the start of the nested sequence at 1 s, so the outer timeline ends
    // at 3 s. At 1.5 s x is halfway through its second and y a quarter through its two.
    outer.AppendInterval(1.f).Append(inner).Join(Linear(y, 10.f, 2.f)).OnComplete(Note("outer end"));
    tweens.Advance(1.5f, 1.5f);
    EXPECT_NEAR(x, 5.f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(y, 2.5f, zs_test::kFloatAfterSteps);
    tweens.Advance(2.f, 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner end", "outer end"}));
    EXPECT_FALSE(inner.IsActive());
}

} // namespace
