/*
 * Tests the controller alone on a bare engine, with no scene around it: SetUp creates it beside a
 * small host object, and the tests call it directly. Pause listeners write into one shared list,
 * which makes their order visible, and the host runs the controller's wait as a coroutine. Frame
 * lengths are chosen by hand, so the waits can be counted exactly.
 */
#include "engine/input/ScriptedInput.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/time/FrameRate.h"
#include "engine/time/Time.h"
#include "game/core/UpdateManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIStartModal.h"
#include "game/services/PushNotification.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {
struct Listener {
    Calls* seen;
    std::string id;
    void OnPause(bool pause, bool reverse)
    {
        // OnPause(false, true) on the listener "music" is recorded as "music resume rewind".
        seen->push_back(id + (pause ? " pause" : " resume") + (reverse ? " rewind" : ""));
    }
};

struct Host : MonoBehaviour {
    bool done = false;
    Routine Wait(MainLogic* logic, float seconds)
    {
        // done is set only once the awaited wait has ended, so the tests can poll it frame by
        // frame.
        co_await logic->IEnumWaitThisSecond(seconds);
        done = true;
    }
};

class GameController : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // The handler list is static and outlives a test, so it is emptied here and again after
        // the engine is torn down. The service counters are reset before the controller exists
        // because creating it already raises them.
        UpdateManager::UpdateThis.Clear();
        SocialSdk::Reset();
        GameAnalyticsSdk::Reset();
        UpdateManager::Single();
        logic = GameObject::Create("MainLogic")->AddComponent<MainLogic>();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        UpdateManager::UpdateThis.Clear();
    }
    MainLogic* logic = nullptr;
    Host* host = nullptr;
};
} // namespace

TEST_F(GameController, CreationRegistersAndStartsTheOutsideServices)
{
    // No frame has run yet, so all of this has to happen during creation.
    EXPECT_EQ(MainLogic::inst, logic);
    EXPECT_EQ(FrameRate::target(), 60);
    EXPECT_FALSE(FrameRate::vsync());
    EXPECT_TRUE(PushNotification::Single()->OnScene);
    EXPECT_EQ(GameAnalyticsSdk::initializeCalls(), 1);
    EXPECT_TRUE(SocialSdk::IsInitialized());
    EXPECT_EQ(SocialSdk::activations(), 1);

    logic->OnApplicationPause(true);
    EXPECT_EQ(SocialSdk::activations(), 1);
    logic->OnApplicationPause(false); // back from the background: told again
    EXPECT_EQ(SocialSdk::activations(), 2);
}

TEST_F(GameController, StartSelectsTheMainGameType)
{
    // Set to another type first, so that the expected value can only come from Start in the first
    // frame.
    logic->SetNewTypeGame(TypeGame::oneTower);
    Frames(1);
    EXPECT_EQ(logic->GetCurrentTypeGame(), TypeGame::lotOfSandwiches);
}

TEST_F(GameController, PauseIsStoredThenBroadcastInSubscriptionOrder)
{
    logic->SetPauseOnGame(true, false); // nobody listens: only the flag
    EXPECT_TRUE(logic->GetPauseOnGame());

    Calls seen;
    Listener music{&seen, "music"}, tower{&seen, "tower"}, spawner{&seen, "spawner"};
    for (Listener* l : {&music, &tower, &spawner}) logic->actionOnPause.Add(l, &Listener::OnPause);
    logic->SetPauseOnGame(false, true);
    EXPECT_FALSE(logic->isPause);
    logic->actionOnPause.Remove(&tower, &Listener::OnPause);
    logic->SetPauseOnGame(true, true);
    // Three calls from the resume, then two from the pause: removing the middle listener keeps the
    // order of the others.
    EXPECT_EQ(seen, (Calls{"music resume rewind", "tower resume rewind", "spawner resume rewind", "music pause rewind",
                           "spawner pause rewind"}));
}

TEST_F(GameController, WaitCountsOnlyUnpausedFramesWithThePromptHidden)
{
    struct Case {
        const char* name;
        float seconds;
        int countedFrames; // frames of 0.25 s until the wait ends, the starting frame included
    };
    auto* prompt = GameObject::Create("prompt")->AddComponent<GUIStartModal>();
    // Twelve frames of 0.25 s make exactly 3 s and do not end the wait; the thirteenth does, so
    // the time counted has to exceed the seconds asked for.
    for (Case c : {Case{"zero", 0.f, 1}, Case{"three seconds", 3.f, 13}}) {
        for (int blocker = 0; blocker < 3; ++blocker) {
            // Gives the starting frame its 0.25 s, since the wait counts that frame too when
            // nothing blocks it.
            Frames(1, 0.25f);
            host->done = false;
            logic->isPause = blocker == 1;
            prompt->isFingerShow = blocker == 2;
            host->StartCoroutine(host->Wait(logic, c.seconds));
            int counted = blocker == 0 ? 1 : 0;
            if (blocker != 0) {
                Frames(40, 0.25f); // ten seconds held
                EXPECT_FALSE(host->done) << c.name << " blocker " << blocker;
                logic->isPause = false;
                prompt->isFingerShow = false;
            }
            while (!host->done && counted < 100) {
                Frames(1, 0.25f);
                ++counted;
            }
            EXPECT_EQ(counted, c.countedFrames) << c.name << " blocker " << blocker;
        }
    }
}

TEST_F(GameController, ZeroWaitNeedsAFrameWithSomeDuration)
{
    // With a starting frame of zero length the counted time stays 0, which does not exceed a wait
    // of 0.
    Frames(1, 0.f);
    host->StartCoroutine(host->Wait(logic, 0.f));
    EXPECT_FALSE(host->done);
    Frames(1, 0.f);
    EXPECT_FALSE(host->done);
    Frames(1);
    EXPECT_TRUE(host->done);
}
