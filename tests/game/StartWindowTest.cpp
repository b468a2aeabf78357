/*
 * Tests the window that waits for a touch before a run starts or resumes, together with the arrows
 * that fly out of it. Scripted touches are queued for chosen frames, the window polls them once
 * its short delay is over, and then either the song plays or the pause action fires with the
 * caller's rewind flag. Arrows come in left and right pairs from a scene pool and go back to it
 * after fading. Timings are counted in frames of 1/60 s, so the frame numbers in the tests follow
 * from the window's delays.
 */
#include "FrameWithSoundFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/core/UpdateManager.h"
#include "game/music/SoundController.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/LittleArrowStartModal.h"
#include "tests/support/Tolerances.h"

namespace {

// Gives the pool a recipe for an arrow: the function adds the components to each new root and
// links the image the arrow fades.
engine::Prefab ArrowTemplate()
{
    return {"Arrow", [](engine::GameObject& root) {
                auto* arrow = root.AddComponent<LittleArrowStartModal>();
                arrow->img = root.AddComponent<engine::Image>();
            }};
}

class StartWindowTest : public FrameWithSoundFixture {
protected:
    void SetUp() override
    {
        FrameWithSoundFixture::SetUp();
        engine::Input::Reset();
        back = frame->AddComponent<AndroidBackButton>();
        AddSound();
        sound->audioSource->SetClip(engine::AudioClip::Create("song", 10 * 44100, 2, 44100));
        // Records each pause action as a pair of pause and rewind, which lets the tests tell a
        // resume from a new run.
        game->actionOnPause.Add(this, "log", [this](bool pause, bool rewind) { resumes.push_back({pause, rewind}); });

        DPPoolSettings settings;
        settings.Template = ArrowTemplate();
        pool = engine::GameObject::Create("Arrows")->AddComponent<DPPoolSceneObject>(settings);
        auto* go = engine::GameObject::Create("StartModal");
        // Inactive while it is being wired, so the window wakes with its pool, caption and finger
        // already set.
        go->SetActive(false);
        window = go->AddComponent<GUIStartModal>();
        window->poolArrows = pool;
        window->parentForArrow = engine::GameObject::Create("arrowParent", go->transform())->transform();
        window->text = engine::GameObject::Create("caption", go->transform())->AddComponent<engine::Text>();
        window->finger = engine::GameObject::Create("finger", go->transform())->AddComponent<engine::Image>();
        // Must be set before activation, because the window remembers this position as the
        // finger's starting point.
        window->finger->transform()->SetLocalPosition({0.f, -200.f, 0.f});
        window->timeSpawn = 0.5f;
        // Despite the name this is the arrow's flight time in seconds: divided by 1.5 it gives the
        // 0.6 s at which the fade begins.
        window->speed = 0.9f;
        window->timeFlash = 0.25f;
        go->SetActive(true);
        script = std::make_unique<engine::ScriptedInput>(*engine);
        Frames(1);
    }
    void TearDown() override
    {
        // The script was built on the engine, so it is released before the engine is torn down.
        script.reset();
        engine::Input::Reset();
        EngineFixture::TearDown();
        engine::AudioListener::Shutdown();
    }
    // The number of the next frame to run. A touch scheduled at Now() is seen by the first frame
    // of the following Frames call.
    int Now() const { return engine::Time::frameCount() + 1; }

    AndroidBackButton* back = nullptr;
    DPPoolSceneObject* pool = nullptr;
    GUIStartModal* window = nullptr;
    std::unique_ptr<engine::ScriptedInput> script;
    std::vector<std::pair<bool, bool>> resumes;
};

// The first argument of StartFromController marks a new run, the second a resume with rewind. Here
// the run is new, so the song plays and no pause action is sent.
TEST_F(StartWindowTest, OnlyATouchAfterTheShortDelayStartsTheSong)
{
    EXPECT_EQ(window->startPosFinger, (engine::Vector3{0.f, -200.f, 0.f}));
    window->StartFromController(true, false);
    EXPECT_TRUE(window->isFingerShow);
    EXPECT_EQ(back->currentStateInApplication, StateInApplication::dragToStart);
    // A tap in the first 0.3 s is not taken.
    script->TouchDownAt(Now() + 2, 0, {100, 100});
    script->TouchUpAt(Now() + 4, 0, {100, 100});
    // 15 frames are 0.25 s, so the delay of 0.3 s (18 frames) has not run out yet.
    Frames(15);
    EXPECT_TRUE(window->isFingerShow);
    // A finger put down inside the delay and still held after it is.
    script->TouchDownAt(Now(), 0, {100, 100});
    // The finger goes down on frame 16 and is still held on frame 18, when touches begin to count.
    // The window looks at touches that are present, not just at new ones.
    Frames(10);
    EXPECT_FALSE(window->isFingerShow);
    EXPECT_EQ(back->currentStateInApplication, StateInApplication::game);
    Frames(2);
    EXPECT_TRUE(sound->audioSource->isPlaying()) << "a new run plays the song";
    EXPECT_TRUE(resumes.empty());
}

TEST_F(StartWindowTest, TouchesDoNothingWhileThePauseWindowIsOpen)
{
    auto* pause = engine::GameObject::Create("Pause")->AddComponent<GUIModalPause>();
    pause->isShow = true;
    window->StartFromController(false, false);
    // Well past the delay, so only the open pause window can be holding the touch back.
    script->TouchDownAt(Now() + 30, 0, {100, 100});
    Frames(60);
    EXPECT_TRUE(window->isFingerShow);
    // The finger has not been lifted, so closing the pause window is enough for the same touch to
    // be taken.
    pause->isShow = false;
    Frames(2);
    EXPECT_FALSE(window->isFingerShow);
}

TEST_F(StartWindowTest, ResumingPassesTheRewindFlagOfTheCaller)
{
    for (bool rewind : {true, false}) {
        SCOPED_TRACE(rewind);
        resumes.clear();
        window->StartFromController(false, rewind);
        // Frame 26 lies past the 18 frames of delay. The touch is also lifted, so the next round
        // of the loop starts with no finger down.
        script->TouchDownAt(Now() + 25, 0, {100, 100});
        script->TouchUpAt(Now() + 27, 0, {100, 100});
        Frames(30);
        ASSERT_EQ(resumes.size(), 1u);
        EXPECT_EQ(resumes[0], std::make_pair(false, rewind));
    }
}

TEST_F(StartWindowTest, OpeningTwiceKeepsOneOfEachRoutine)
{
    window->StartFromController(true, false);
    Frames(3);
    window->StartFromController(true, false);
    // One arrow routine: a pair at once, then a pair every 0.5 s.
    Frames(31);
    // Two openings give 2 * 2 arrows at once, and one more pair follows after 0.5 s, making 6. A
    // first routine left running would add its own pair and make 8. The oldest arrows are 34
    // frames old, short of the 0.6 s at which they start to fade, so none has returned yet.
    EXPECT_EQ(pool->Spawned(), 2 * 2 + 2);
    EXPECT_TRUE(window->touchRoutineRunning());
    EXPECT_TRUE(window->arrowRoutineRunning());
    int left = 0;
    for (int i = 0; i < pool->Spawned(); ++i)
        left += pool->GetSpawned(i)->GetComponent<LittleArrowStartModal>()->isLeft;
    EXPECT_EQ(left, pool->Spawned() / 2);
}

TEST_F(StartWindowTest, AfterTheTouchTheArrowsFadeBackToThePool)
{
    window->StartFromController(true, false);
    script->TouchDownAt(Now() + 40, 0, {100, 100});
    // The touch falls on the last of these 41 frames, so the arrows are checked just as their fade
    // begins.
    Frames(41);
    ASSERT_FALSE(window->isFingerShow);
    EXPECT_GT(pool->Spawned(), 0);
    EXPECT_FALSE(window->arrowRoutineRunning());
    Frames(13); // the 0.2 s fade
    EXPECT_EQ(pool->Spawned(), 0);
    // One second is two spawn intervals, enough to expose a routine that was still running.
    Frames(60);
    EXPECT_EQ(pool->Spawned(), 0) << "no new arrows";
    EXPECT_LT(window->text->color().a, 0.01f);
}

TEST_F(StartWindowTest, AnArrowFliesOutwardsAndReturnsOnItsOwn)
{
    window->StartFromController(true, false);
    // The first pair is spawned inside StartFromController, so it can be read before any frame has
    // moved it. The right arrow comes first, turned 180 degrees about y.
    auto* right = pool->GetSpawned(0)->GetComponent<LittleArrowStartModal>();
    auto* left = pool->GetSpawned(1)->GetComponent<LittleArrowStartModal>();
    EXPECT_FALSE(right->isLeft);
    EXPECT_FLOAT_EQ(right->transform()->localPosition().x, window->startOffset);
    EXPECT_FLOAT_EQ(left->transform()->localPosition().x, -window->startOffset);
    EXPECT_NEAR(right->transform()->localEulerAngles().y, 180.f, zs_test::kFloatLarge);
    EXPECT_FLOAT_EQ(right->img->color().a, 0.f) << "starts invisible";
    Frames(30);
    EXPECT_GT(right->transform()->localPosition().x, window->startOffset + window->distance * 0.5f);
    EXPECT_LT(left->transform()->localPosition().x, -window->startOffset - window->distance * 0.5f);
    EXPECT_NEAR(right->img->color().a, 1.f, zs_test::kFloatLarge);
    // It fades out from 0.6 s (the flight time over 1.5) and is back in the pool after its fade.
    Frames(20);
    EXPECT_TRUE(right->gameObject()->activeSelf());
    Frames(3);
    EXPECT_FALSE(right->gameObject()->activeSelf());
    EXPECT_FALSE(left->gameObject()->activeSelf());
}

} // namespace
