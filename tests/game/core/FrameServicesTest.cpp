/*
 * Checks the services that live across frames: the UpdateManager with its table of per-slot
 * handlers, the singleton bases, the guarded event call and calling an operation by name. The
 * handler table is static, so the FrameServices fixture clears it before and after each test and
 * creates a dispatcher in between. Handlers append to a shared order list, and advancing a frame
 * makes the dispatcher run them. The dispatcher made in SetUp has not started until the first
 * frame, and some tests depend on that gap.
 */
#include "engine/scene/Find.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GlobalCallFunc.h"
#include "game/core/MonoSingleton.h"
#include "game/core/SafetyAction.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonMono.h"
#include "game/core/UpdateManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
struct Pinned : MonoSingleton<Pinned> { };
struct Keeper : Quorvex::Utils::SingletonMono<Keeper> { };
struct Counter {
    int made = 0;
};

class FrameServices : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Cleared before the dispatcher is made, so it begins with an empty table.
        UpdateManager::UpdateThis.Clear();
        UpdateManager::Single(); // the dispatcher of this session
    }
    void TearDown() override
    {
        // Handlers capture the fixture or locals of the test body. Left in the static table, they
        // would refer to destroyed objects when a later test runs a frame.
        UpdateManager::UpdateThis.Clear();
        EngineFixture::TearDown();
    }
    void Subscribe(const std::string& key, std::function<void()> fn) { SubscribeIn(FrameSlot::controller, key, fn); }
    void SubscribeIn(FrameSlot slot, const std::string& key, std::function<void()> fn)
    {
        // The fixture pointer and the key together identify a handler; Remove and Contains must be
        // given the same pair and the same slot.
        UpdateManager::UpdateThis[slot].Add(this, key, std::move(fn));
    }
    std::function<void()> Note(const std::string& name)
    {
        // The name is copied into the handler, which outlives the argument it came from.
        return [this, name] { order.push_back(name); };
    }
    std::vector<std::string> order;
};
} // namespace

TEST_F(FrameServices, DispatchFollowsTheListAsItWasWhenTheFrameBegan)
{
    Frames(1); // no subscribers: nothing to call, nothing fails
    // A handler that removes itself while the frame is being dispatched must not make its
    // neighbour be skipped: "adder" still runs in the same frame.
    Subscribe("once", [&] {
        order.push_back("once");
        UpdateManager::UpdateThis[FrameSlot::controller].Remove(this, "once");
    });
    Subscribe("adder", [&] {
        order.push_back("adder");
        // Without this test "late" would be subscribed again in the second frame. Added during the
        // first, it waits for the second, giving {once, adder} and then {adder, late}.
        if (!UpdateManager::UpdateThis[FrameSlot::controller].Contains(this, "late"))
            Subscribe("late", [&] { order.push_back("late"); });
    });
    // Removing an unknown key does nothing, and the count stays at 2.
    UpdateManager::UpdateThis[FrameSlot::controller].Remove(this, "never-added");
    EXPECT_EQ(UpdateManager::UpdateThis.Count(), 2u);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"once", "adder"}));
    order.clear();
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"adder", "late"}));
}

TEST_F(FrameServices, SlotsRunInFrameOrderAndTheFrameIsTheTableAsItBegan)
{
    // Subscribed against the frame order: the slot decides, not the moment of subscription.
    SubscribeIn(FrameSlot::hud, "star bar", Note("star bar"));
    SubscribeIn(FrameSlot::plate, "plate", Note("plate"));
    SubscribeIn(FrameSlot::spawner, "spawner", [&] {
        order.push_back("spawner");
        // A piece spawned now falls from the next frame on; the plate taken away now
        // still moves in this one.
        if (!UpdateManager::UpdateThis[FrameSlot::fallingFood].Contains(this, "piece"))
            SubscribeIn(FrameSlot::fallingFood, "piece", Note("piece"));
        UpdateManager::UpdateThis[FrameSlot::plate].Remove(this, "plate");
    });
    SubscribeIn(FrameSlot::controller, "controller", Note("controller"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"controller", "spawner", "plate", "star bar"}));
    order.clear();
    // The piece's slot lies between spawner and hud, so it appears there although it was
    // subscribed last. The plate is gone, and the spawner's repeated Remove has no effect.
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"controller", "spawner", "piece", "star bar"}));
}

TEST_F(FrameServices, DispatcherSurvivesSceneChanges)
{
    Frames(1);
    EXPECT_TRUE(UpdateManager::onScene_);
    EXPECT_EQ(UpdateManager::Single()->gameObject()->scene(), SceneManager::persistentScene());
}

TEST_F(FrameServices, CheckOnScreenEmptiesOnlyBeforeADispatcherStarted)
{
    int calls = 0;
    Subscribe("count", [&] { ++calls; });
    // The dispatcher from SetUp exists but no frame has started it, so the check empties the
    // table. After the next frame it counts as started and the handler survives, which leaves
    // calls at 1: the first subscription was dropped and the second ran once.
    UpdateManager::CheckOnScreen();
    EXPECT_FALSE(UpdateManager::UpdateThis.HasHandlers());

    Frames(1);
    Subscribe("count", [&] { ++calls; });
    UpdateManager::CheckOnScreen();
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameServices, CheckOnScreenCreatesTheDispatcherWhenNoneExists)
{
    // SetUp has already made a dispatcher, so it is removed at once to reach the case where none
    // exists. The search with true also rules out an inactive one.
    Object::DestroyImmediate(UpdateManager::Single()->gameObject());
    ASSERT_EQ(FindObjectOfType<UpdateManager>(true), nullptr);
    Subscribe("stale", [] {});
    UpdateManager::CheckOnScreen();
    auto* made = FindObjectOfType<UpdateManager>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "UpdateManager");
    EXPECT_FALSE(UpdateManager::UpdateThis.HasHandlers());
}

TEST_F(FrameServices, MonoSingletonFindsAnInactiveInstanceBeforeMakingOne)
{
    auto* holder = GameObject::Create("holder");
    auto* placed = holder->AddComponent<Pinned>();
    holder->SetActive(false);
    EXPECT_EQ(Pinned::Instance(), placed);
    EXPECT_EQ(Pinned::Single(), placed);

    // The id is taken while the object lives. After the destruction the old pointer is unusable,
    // and a new object might even get the same address, so ids are compared instead.
    const int placedId = placed->GetInstanceID();
    Object::DestroyImmediate(holder);
    Pinned* made = Pinned::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetInstanceID(), placedId);
    EXPECT_EQ(made->name(), "Pinned");
}

TEST_F(FrameServices, DestroyingAnyMonoSingletonTakesTheRegisteredOneWithIt)
{
    // A Ref turns false once its object is destroyed, so the test can watch the registered
    // instance without holding a dangling pointer.
    Ref<Pinned> registered = Pinned::Instance();
    auto* stray = GameObject::Create("stray")->AddComponent<Pinned>();
    Object::DestroyImmediate(stray);
    EXPECT_TRUE(registered); // goes at the end of the frame
    Frames(1);
    EXPECT_FALSE(registered);
    // Asking again after the loss makes a new instance instead of returning null.
    EXPECT_NE(Pinned::Instance(), nullptr);
}

TEST_F(FrameServices, SingletonMonoMakesABracketedObjectAndReplacesADestroyedOne)
{
    // Asking for validity does not create the instance; the first instance() call does.
    EXPECT_FALSE(Keeper::IsInstanceValid());
    Keeper* first = Keeper::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "[@Keeper]");
    EXPECT_TRUE(Keeper::IsInstanceValid());
    EXPECT_EQ(Keeper::Instance(), first);
    // Reset renames the object from the bracketed form to the plain type name. The replacement
    // made later has the bracketed name again.
    first->Reset();
    EXPECT_EQ(first->name(), "Keeper");

    Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Keeper::IsInstanceValid());
    Keeper* second = Keeper::Instance();
    EXPECT_TRUE(Keeper::IsInstanceValid());
    EXPECT_EQ(second->name(), "[@Keeper]");
}

// Runs without the engine fixture: with no game running the accessor gives null, so callers must
// be ready for that.
TEST(FrameServicesNoEngine, SingletonMonoGivesNothingOutsideARunningGame) { EXPECT_EQ(Keeper::instance(), nullptr); }

TEST(FrameServicesNoEngine, PlainSingletonIsMadeOnceOnFirstUse)
{
    Counter* a = Quorvex::Utils::Singleton<Counter>::Instance();
    a->made++;
    EXPECT_EQ(Quorvex::Utils::Singleton<Counter>::instance(), a);
    EXPECT_EQ(Quorvex::Utils::Singleton<Counter>::Instance()->made, 1);
}

TEST(SafetyActionTest, CallsOnlyWhenSomeoneListens)
{
    Event<> none;
    SafetyAction::SafeInvoke(none);
    Event<Vector2, bool> touched;
    std::vector<float> seen;
    int owner = 0;
    // With no listener the call passes without effect; the same event then delivers its arguments
    // once a handler is added.
    SafetyAction::SafeInvoke(touched, Vector2{1.f, 2.f}, true);
    touched.Add(&owner, "t", [&](Vector2 p, bool up) { seen = {p.x, p.y, up ? 1.f : 0.f}; });
    SafetyAction::SafeInvoke(touched, Vector2{3.f, 4.f}, true);
    EXPECT_EQ(seen, (std::vector<float>{3.f, 4.f, 1.f}));
}

TEST_F(FrameServices, GlobalCallFuncListsAndCallsTestFunctionByName)
{
    auto* call = GlobalCallFunc::Instance();
    call->Test2(); // no target yet: logged, nothing called
    EXPECT_TRUE(Logged("testFunc is not set"));
    auto* target = GameObject::Create("target")->AddComponent<TestFunction>();
    call->testFunc = target;

    // Drops the "not set" message, so the list compared below holds just what Test1 writes.
    logs.clear();
    call->Test1();
    std::vector<std::string> lines;
    for (auto& l : logs) {
        EXPECT_EQ(l.level, LogLevel::Error);
        lines.push_back(l.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"2", "\"Test1,0\"", "\"Test2,1\"", "String text written to the log"}));

    call->Test2();
    call->Test3();
    EXPECT_EQ(target->calls, 2);
    EXPECT_EQ(target->lastText, "abcd");
    // An unknown name and a wrong argument count are both refused with false and a log line, and
    // the target's call counter stays at 2.
    EXPECT_FALSE(target->SendMessage("Test3"));
    EXPECT_FALSE(target->SendMessage("Test2"));
    EXPECT_EQ(target->calls, 2);
    EXPECT_TRUE(Logged("TestFunction has no operation Test3"));
    EXPECT_TRUE(Logged("Test2 takes 1 arguments, got 0"));
}
