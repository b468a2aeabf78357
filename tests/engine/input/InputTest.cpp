/*
 * Puts touch, mouse and key events into the input queue, steps the engine by whole frames and
 * checks what can be read in each. A queued event shows once a frame has run, so the tests queue,
 * step and read in that order, and one frame more or less changes the expected phase. The input
 * state is reached through static calls, while the script queues its own events at given frames.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/time/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
class InputTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        script = std::make_unique<ScriptedInput>(*engine);
    }
    // The script was built on the engine, so it goes before the fixture's teardown. The mouse
    // setting is static and one test turns it off, so it is turned on again here.
    void TearDown() override
    {
        script.reset();
        Input::SetMouseAsTouch(true);
        EngineFixture::TearDown();
    }
    // Steps one frame itself, so two calls in a row look at two different frames. ASSERT macros
    // need a void function; with EXPECT the phase is read even when the count is wrong.
    TouchPhase PhaseAfterFrame()
    {
        Frames(1);
        EXPECT_EQ(Input::touchCount(), 1);
        return Input::GetTouch(0).phase;
    }
    std::unique_ptr<ScriptedInput> script;
};
} // namespace

TEST_F(InputTest, TouchGoesThroughBeganMovedStationaryEnded)
{
    Input::QueueTouchDown(3, {10, 20});
    EXPECT_EQ(PhaseAfterFrame(), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Input::QueueTouchMove(3, {15, 18});
    EXPECT_EQ(PhaseAfterFrame(), TouchPhase::Moved);
    // The delta is taken from the position one frame before: 15 - 10 = 5 and 18 - 20 = -2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, -2));
    EXPECT_EQ(PhaseAfterFrame(), TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    Input::QueueTouchUp(3, {15, 18});
    EXPECT_EQ(PhaseAfterFrame(), TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameStillReportsBeganThenEnded)
{
    // Both events wait for the same frame. The release is held back until the next one, or the
    // press would never be seen.
    Input::QueueTouchDown(0, {5, 5});
    Input::QueueTouchUp(0, {5, 5});
    EXPECT_EQ(PhaseAfterFrame(), TouchPhase::Began);
    EXPECT_EQ(PhaseAfterFrame(), TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, EventsOfUnknownFingersAreDroppedAndOutOfRangeTouchIsEmpty)
{
    Input::QueueTouchMove(7, {1, 1});
    Input::QueueTouchUp(8, {1, 1});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // An empty touch has finger id 0 just like a real finger 0, so only touchCount tells them
    // apart.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
}

TEST_F(InputTest, MoveDeltaTimeCountsFramesSinceTheLastChange)
{
    Input::QueueTouchDown(1, {0, 0});
    // The touch begins in the first of these frames and the move lands in the fourth: 4 - 1 = 3
    // frames.
    Frames(3);
    Input::QueueTouchMove(1, {4, 0});
    Frames(1);
    constexpr float kThreeFrames = 1e-5f; // three frame times summed in floats
    EXPECT_NEAR(Input::GetTouch(0).deltaTime, 3.f / 60.f, kThreeFrames);
}

TEST_F(InputTest, LeftMouseActsAsTouchZeroOnlyWhenTheSettingIsOn)
{
    Input::QueueMouseMove({100, 200});
    Input::QueueMouseButton(0, true);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Input::QueueMouseMove({130, 200});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 200));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::QueueMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::SetMouseAsTouch(false);
    Input::QueueMouseButton(0, true);
    Frames(2);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, RightMouseButtonNeverTouches)
{
    Input::QueueMouseButton(1, true);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));
}

TEST_F(InputTest, KeyDownAndUpLastOneFrameWhileHeldLastsAndRepeatIsNoNewPress)
{
    script->HoldKey(2, 4, KeyCode::S);
    struct Seen {
        bool down, held, up;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        seen.push_back({Input::GetKeyDown(KeyCode::S), Input::GetKey(KeyCode::S), Input::GetKeyUp(KeyCode::S)});
        // Queued after frame 3, the repeat arrives in frame 4, whose row expects held without a
        // new down.
        if (Time::frameCount() == 3) Input::QueueKey(KeyCode::S, true); // auto-repeat from the keyboard
    }
    // Columns are down, held, up. HoldKey(2, 4) counts both ends: held in frames 2, 3 and 4, up in
    // frame 5.
    const bool expected[6][3] = {{false, false, false}, {true, true, false},  {false, true, false},
                                 {false, true, false},  {false, false, true}, {false, false, false}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(seen[i].down, expected[i][0]) << "frame " << i + 1;
        EXPECT_EQ(seen[i].held, expected[i][1]) << "frame " << i + 1;
        EXPECT_EQ(seen[i].up, expected[i][2]) << "frame " << i + 1;
    }
}

TEST_F(InputTest, ReleaseAllLetsGoOfKeysButtonsAndCancelsFingers)
{
    Input::QueueKey(KeyCode::Escape, true);
    Input::QueueMouseButton(1, true);
    Input::QueueTouchDown(2, {1, 1});
    Frames(1);
    Input::QueueReleaseAll();
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey());
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    ASSERT_EQ(Input::touchCount(), 1);
    // The finger still counts in the frame of the release, but its phase tells this apart from a
    // normal lift.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, ScriptedDragMovesInEqualStepsAndLifts)
{
    script->DragAt(2, 0, {0, 100}, {90, 100}, 3);
    std::vector<float> xs;
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        if (Input::touchCount() == 1) {
            xs.push_back(Input::GetTouch(0).position.x);
            phases.push_back(Input::GetTouch(0).phase);
        }
    }
    // Frame 1 has no touch. Each step is 90 / 3 = 30: 0 in frame 2, then 30, 60, 90, and the lift
    // in frame 6 repeats 90.
    EXPECT_EQ(xs, (std::vector<float>{0, 30, 60, 90, 90}));
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_EQ(script->pending(), 0u);
}

TEST_F(InputTest, ASecondBackendInTheSameFrameAddsToItWithoutStartingANewOne)
{
    InputDriver second(*engine, [] { Input::QueueTouchMove(4, {9, 9}); });
    Input::QueueKey(KeyCode::Escape, true);
    Input::QueueTouchDown(4, {1, 1});
    Frames(1);
    // The second driver's move came after the first driver began the frame: the press is still seen.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // A move in the frame where the touch begins changes its position but leaves the phase at
    // Began.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(9, 9));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}
