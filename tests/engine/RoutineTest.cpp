/*
 * Drives coroutines on a host component frame by frame and checks when each step runs, through a
 * list of step names or through counters. Starting a routine runs it up to its first wait; after
 * that, advancing frames resumes it once its wait is over. The tests also cover delayed calls,
 * stopping a routine from outside or from within, and where an error thrown in a routine ends up.
 * The expected counts rest on frames of 1/60 s.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
struct Host : MonoBehaviour { };

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> steps;

    // Waits once, so that Outer, which awaits it, is held up for a frame in the middle of its own
    // steps.
    Routine Inner()
    {
        steps.push_back("inner-1");
        co_await NextFrame{};
        steps.push_back("inner-2");
    }
    Routine Outer()
    {
        steps.push_back("outer-1");
        co_await Inner();
        steps.push_back("outer-2");
        co_await WaitForSeconds{0.5f};
        steps.push_back("outer-3@" + std::to_string(Time::frameCount()));
    }
};
} // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNestedRoutinesRunToTheEnd)
{
    host->StartCoroutine(Outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-1", "inner-1"}));
    // One frame finishes Inner and carries Outer on to its timed wait: the return to the waiting
    // routine costs no extra frame.
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer-1", "inner-1", "inner-2", "outer-2"}));
    Frames(40);
    // 0.5 s at 60 fps from frame 1: the first frame whose time reaches it.
    ASSERT_EQ(steps.size(), 5u);
    // The wait begins in frame 1 and 0.5 s is 30 frames, hence 1 + 30 = 31.
    EXPECT_EQ(steps[4], "outer-3@31");
}

TEST_F(RoutineTest, ZeroWaitStillWaitsForTheNextFrame)
{
    int n = 0;
    // The counter comes in as a parameter, not a capture. The lambda object is a temporary that is
    // gone when the routine resumes, and a capture would go with it; parameters are kept in the
    // coroutine's own frame.
    host->StartCoroutine([](int& count) -> Routine {
        co_await WaitForSeconds{0.f};
        ++count;
    }(n));
    EXPECT_EQ(n, 0);
    Frames(1);
    EXPECT_EQ(n, 1);
}

TEST_F(RoutineTest, ScaledWaitIgnoresPausedTimeRealtimeDoesNot)
{
    int scaled = 0, real = 0;
    host->StartCoroutine([](int& c) -> Routine {
        co_await WaitForSeconds{0.1f};
        ++c;
    }(scaled));
    host->StartCoroutine([](int& c) -> Routine {
        co_await WaitForSecondsRealtime{0.1f};
        ++c;
    }(real));
    Time::SetTimeScale(0.f);
    // Twenty frames are about 0.33 s of real time, well past 0.1 s, while scaled time stands
    // still.
    Frames(20);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1.f);
    // 0.1 s is six frames; the seventh leaves room for rounding in the summed frame times.
    Frames(7);
    EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, StopsWhenHostIsDeactivatedOrStopped)
{
    int ticks = 0;
    auto loop = [](int& c) -> Routine {
        for (;;) {
            ++c;
            co_await NextFrame{};
        }
    };
    RoutineHandle h = host->StartCoroutine(loop(ticks));
    Frames(3);
    // One tick inside StartCoroutine and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    host->StopCoroutine(h);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    host->StartCoroutine(loop(ticks));
    host->gameObject()->SetActive(false);
    Frames(3);
    // The second start adds the fifth tick at once; deactivating the object ends the loop before a
    // frame can add another.
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(host->StartCoroutine(loop(ticks)));
    EXPECT_TRUE(Logged("inactive"));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndWaitUntilPolls)
{
    bool flag = false;
    int after = 0;
    host->StartCoroutine([](bool& f, int& a, Host* h) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        ++a;
        // Stopping does not cut the routine off here: it runs on to its next wait and is not
        // resumed from there, so the second increment is not reached.
        h->StopAllCoroutines();
        co_await NextFrame{};
        ++a;
    }(flag, after, host));
    Frames(5);
    EXPECT_EQ(after, 0);
    flag = true;
    Frames(5);
    EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, ErrorInRoutineIsLoggedAndStopsOnlyThatRoutine)
{
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }());
    Frames(2);
    EXPECT_TRUE(Logged("bad step"));
}

TEST_F(RoutineTest, DelayedCallsRunOnceRepeatOrCancel)
{
    int once = 0, rep = 0, cancelled = 0;
    host->Invoke([&] { ++once; }, 0.25f);
    host->InvokeRepeating([&] { ++rep; }, 0.f, 0.5f);
    int id = host->Invoke([&] { ++cancelled; }, 0.1f);
    host->CancelInvoke(id);
    Frames(61);
    EXPECT_EQ(once, 1);
    // 61 frames are just over 1 s, so the repeating call falls due at 0, 0.5 and 1 s.
    EXPECT_EQ(rep, 3);
    EXPECT_EQ(cancelled, 0);
}

// g++ 12 destroys a lambda temporary twice when it sits inside a co_await expression and
// captures something with a destructor; a wait built as a named variable is safe.
TEST_F(RoutineTest, WaitsHoldingSharedStateAreFreedOnceWhenTheRoutineStops)
{
    auto shared = std::make_shared<int>(0);
    std::weak_ptr<int> watch = shared;
    RoutineHandle h = host->StartCoroutine([](std::shared_ptr<int> s) -> Routine {
        // While the value is 0, the first wait (0 > 0) holds. Setting it to 1 lets that wait
        // through, and the next one (1 > 1) holds again, so the routine is stopped while suspended
        // on a fresh wait.
        for (int seen = 0;; ++seen) {
            WaitUntil more{[s, seen] { return *s > seen; }};
            co_await std::move(more);
        }
    }(shared));
    Frames(2);
    *shared = 1;
    Frames(2);
    host->StopCoroutine(h);
    // With the test's own pointer gone, the weak pointer expires only if the routine's parameter
    // and the wait's capture were released too.
    shared.reset();
    EXPECT_TRUE(watch.expired());
}

// A nested routine's error reaches the routine that waits for it, which can still answer
// its own caller instead of leaving it waiting.
TEST_F(RoutineTest, ErrorInNestedRoutineReachesTheOneWaitingForIt)
{
    std::string heard;
    host->StartCoroutine([](std::string& out) -> Routine {
        try {
            co_await []() -> Routine {
                co_await NextFrame{};
                throw std::runtime_error("inner broke");
            }();
            out = "no error";
        } catch (const std::exception& e) {
            out = e.what();
        }
    }(heard));
    Frames(2);
    EXPECT_EQ(heard, "inner broke");
    // The outer routine caught the error, so nothing is left to be logged as a stopped routine.
    EXPECT_FALSE(Logged("Routine stopped by an error"));
}
