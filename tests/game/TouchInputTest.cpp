/*
 * Tests the way from raw finger input to game events. ControlManager turns touches into move,
 * down, up and swipe events, while TouchController turns them into a world position for steering.
 * Scripted touches are queued for given frames, and the fixture's handlers append whatever is
 * published to plain lists that the tests compare. Steering needs EnableControl first and obeys
 * only the first finger. The expected positions depend on the play camera, which is staged before
 * either component exists.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/core/UpdateManager.h"
#include "game/play/Constant.h"
#include "game/play/ControlManager.h"
#include "game/play/TouchController.h"
#include "support/EngineFixture.h"
#include "support/PlayCamera.h"
#include "tests/support/Tolerances.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The handlers capture the fixture and write to its lists, so events are kept in the order of
// publishing. Positions are cut to whole pixels of x to keep the expected text short.
class TouchInputTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::Input::Reset();
        StagePlayCamera();
        control = engine::GameObject::Create("Control")->AddComponent<ControlManager>();
        touch = engine::GameObject::Create("Touch")->AddComponent<TouchController>();
        ControlManager::IsTouch.Add(this, "log", [this](Vector2 p, bool down) {
            events.push_back(std::string(down ? "down " : "up ") + std::to_string(static_cast<int>(p.x)));
        });
        ControlManager::IsMove.Add(
            this, "log", [this](Vector2 p) { events.push_back("move " + std::to_string(static_cast<int>(p.x))); });
        ControlManager::IsSwipe.Add(this, "log", [this](ControlAction a) { swipes.push_back(a); });
        touch->actionTouchV3.Add(this, "log", [this](Vector3 p) { steered.push_back(p); });
        script = std::make_unique<engine::ScriptedInput>(*engine);
        // The components are started in this frame, before a test schedules its first touch.
        Frames(1); // starts
    }
    void TearDown() override
    {
        // The script refers to the engine and goes first. The input state is shared between tests,
        // so it is reset here as well as in SetUp.
        script.reset();
        engine::Input::Reset();
        EngineFixture::TearDown();
    }
    // The next frame to run, and so the earliest one a touch can be scheduled for.
    int Now() const { return engine::Time::frameCount() + 1; }

    ControlManager* control = nullptr;
    TouchController* touch = nullptr;
    std::unique_ptr<engine::ScriptedInput> script;
    std::vector<std::string> events;
    std::vector<ControlAction> swipes;
    std::vector<Vector3> steered;
};

// In every frame with a touch the move comes first, so a listener already knows the position when
// the down or up arrives.
TEST_F(TouchInputTest, FingerPublishesMoveThenDownAndUpAtTheLastPosition)
{
    int f = Now();
    script->TouchDownAt(f, 0, {100, 300});
    script->At(f + 1, [] { engine::Input::QueueTouchMove(0, {110, 300}); });
    script->TouchUpAt(f + 2, 0, {120, 300});
    Frames(5);
    // The lifted touch is still seen in its last frame; the next frame has none.
    std::vector<std::string> expected{"move 100", "down 100", "move 110", "move 120", "up 120"};
    EXPECT_EQ(events, expected);
}

TEST_F(TouchInputTest, WithInputDisabledNothingIsPublished)
{
    // The drag is 500 pixels straight up, long enough to count as a swipe if input were enabled.
    control->Enable = false;
    script->DragAt(Now(), 0, {100, 300}, {100, 800}, 10);
    Frames(15);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(swipes.empty());
}

TEST_F(TouchInputTest, SteeringFollowsTheFingerBelowTheTopTenthOnly)
{
    touch->EnableControl(true);
    int f = Now();
    // Down in the top tenth (y > 864), then dragged below it.
    script->TouchDownAt(f, 0, {270, 950});
    script->At(f + 1, [] { engine::Input::QueueTouchMove(0, {270, 900}); });
    script->At(f + 2, [] { engine::Input::QueueTouchMove(0, {400, 480}); });
    // One frame for each scripted position. On the 960 pixel high screen 950 and 900 lie above 864
    // (0.9 * 960) and are ignored, so only the move to 480 steers. The finger may start in the top
    // tenth; what counts is where it is now.
    Frames(3);
    ASSERT_EQ(steered.size(), 1u);
    Vector3 expected = engine::Camera::main()->ScreenToWorldPoint({400, 480, 550});
    EXPECT_NEAR(steered[0].x, expected.x, zs_test::kFloatLarge);
    // The screen is 540 wide, so x = 400 is right of the middle and gives a positive world x.
    EXPECT_GT(steered[0].x, 0.f);
    EXPECT_FLOAT_EQ(steered[0].z, 0.f);

    // A second finger does not steer while the first is down.
    script->At(Now(), [] { engine::Input::QueueTouchDown(1, {10, 100}); });
    script->At(Now() + 1, [] { engine::Input::QueueTouchMove(1, {30, 120}); });
    Frames(2);
    // The second finger sits near the left edge at 10 to 30 pixels, so a single position taken
    // from it would fail this check.
    for (const Vector3& p : steered) EXPECT_NEAR(p.x, expected.x, zs_test::kFloatLarge);

    // Lifting the fingers stops steering at once; the last position stays.
    script->TouchUpAt(Now(), 0, {400, 480});
    script->TouchUpAt(Now(), 1, {30, 120});
    Frames(2);
    EXPECT_FALSE(touch->canUseDrag);
    size_t before = steered.size();
    Frames(3);
    EXPECT_EQ(steered.size(), before);
    EXPECT_NEAR(touch->touchVector().x, expected.x, zs_test::kFloatLarge);
}

// The same kind of drag as a real steering move, but EnableControl was never called, so nothing
// may be reported.
TEST_F(TouchInputTest, SteeringWaitsForTheRunToAllowIt)
{
    script->DragAt(Now(), 0, {100, 300}, {300, 300}, 5);
    Frames(8);
    EXPECT_TRUE(steered.empty());
}

// A swipe is reported when the direction becomes clear, and again only when it changes or a new
// finger goes down. The 700 pixel drag therefore gives one swipe, while two separate drags upwards
// give two.
TEST_F(TouchInputTest, SwipesArePublishedOncePerDirectionChange)
{
    struct Case {
        const char* name;
        std::vector<std::pair<Vector2, Vector2>> drags; // each drag is its own finger-down
        // When true, the finger goes down before the first drag and is lifted after the last, so
        // the drags join into one path. When false, each drag has its own down and up.
        bool oneGesture;
        std::vector<ControlAction> swipes;
    };
    using A = ControlAction;
    std::vector<Case> cases{
        {"long up", {{{200, 100}, {200, 800}}}, true, {A::upSwipe}},
        {"up down up",
         {{{200, 100}, {200, 500}}, {{200, 500}, {200, 100}}, {{200, 100}, {200, 500}}},
         true,
         {A::upSwipe, A::downSwipe, A::upSwipe}},
        {"two ups", {{{200, 100}, {200, 500}}, {{200, 100}, {200, 500}}}, false, {A::upSwipe, A::upSwipe}},
        {"left then right", {{{400, 300}, {50, 300}}, {{50, 300}, {450, 300}}}, true, {A::leftSwipe, A::rightSwipe}},
        {"diagonal", {{{100, 100}, {400, 400}}}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swipes.clear();
        int f = Now();
        for (size_t d = 0; d < c.drags.size(); ++d) {
            auto [from, to] = c.drags[d];
            bool down = d == 0 || !c.oneGesture;
            if (down) script->TouchDownAt(f++, 0, from);
            // Each drag is spread over 20 frames with one move each, so 400 pixels become steps of
            // 20. An equal share of x and y, as in the diagonal case, favours no direction and
            // yields no swipe.
            for (int i = 1; i <= 20; ++i) {
                Vector2 p = from + (to - from) * (static_cast<float>(i) / 20.f);
                // The point is captured by value because the function runs in a later frame, when
                // this loop variable no longer exists.
                script->At(f++, [p] { engine::Input::QueueTouchMove(0, p); });
            }
            bool up = d + 1 == c.drags.size() || !c.oneGesture;
            // Both parts belong to the if: after a lift, two empty frames separate this finger
            // from the next one.
            if (up) script->TouchUpAt(f++, 0, to), f += 2;
        }
        // By now f is the first frame with nothing scheduled, so this plays the whole script and
        // two frames more. The next case then starts with no touches waiting.
        Frames(f - Now() + 2);
        EXPECT_EQ(swipes, c.swipes);
    }
}

} // namespace

namespace {

TEST_F(TouchInputTest, SceneLookupsAreCachedUntilTheObjectGoes)
{
    EXPECT_EQ(Constant::GetMainCamera(), engine::Camera::main());
    // Finding nothing must not be remembered, or the object created next would never be seen.
    EXPECT_EQ(Constant::EventSystem(), nullptr);
    auto* events = engine::GameObject::Create("EventSystem");
    auto* component = events->AddComponent<engine::EventSystem>();
    EXPECT_EQ(Constant::EventSystem(), events);
    EXPECT_EQ(Constant::EventSystemComponent(), component);
    // Destroys at once rather than at the end of the frame, so the next lookup already meets a
    // dead cached object.
    engine::Object::DestroyImmediate(events);
    EXPECT_EQ(Constant::EventSystemComponent(), nullptr);
    auto* again = engine::GameObject::Create("EventSystem");
    EXPECT_EQ(Constant::EventSystem(), again) << "looked up again once the cached one is gone";
}

} // namespace
