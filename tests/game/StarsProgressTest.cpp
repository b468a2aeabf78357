/*
 * Drives the bar that shows song progress, stars, score and the pause button during a run. The
 * fixture builds the bar by hand around a two-note song; the tests then set the playback time or a
 * score, run frames, and read back fills, lit stars and text. Progress is the playback time
 * divided by the time of the last note, so the song itself need not be played through. Stars
 * already reached survive a jump back in time after the third one and a hard stop, and a new start
 * clears them.
 */
#include "FrameWithSoundFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UpdateManager.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/run/MainLogic.h"
#include "tests/support/Tolerances.h"

namespace {

// The raw pointers refer to scene objects that SetUp creates anew for each test; nothing here
// deletes them.
class StarsProgressTest : public FrameWithSoundFixture {
protected:
    void SetUp() override
    {
        FrameWithSoundFixture::SetUp();
        AddSound();
        InfoOneTrack r;
        r.nameTrack = "song";
        // The last note at 30 s sets the scale of the bar: a progress of 0.5 is a playback time of
        // 15 s.
        r.listTimeAppearFromLibraryQuorvex = {1.f, 30.f};
        r.listDeltaTimeAppearFromLibraryQuorvex = {1.f, 29.f};
        sound->configTracks.listInfoOneTrack = {r};
        sound->currentNameTracks = "song";
        // The clip runs one second past the last note, so a progress of 1 is still a time inside
        // it.
        sound->audioSource->SetClip(engine::AudioClip::Create("song", 31 * 44100, 2, 44100));

        auto* barGo = engine::GameObject::Create("Bar");
        // The object stays inactive until its references are filled in, so the bar is not
        // activated with null stars, lines or text.
        barGo->SetActive(false);
        bar = barGo->AddComponent<GUIUpStars>();
        bar->viewBlockStars =
            engine::GameObject::Create("panel", barGo->transform())->AddComponent<engine::RectTransform>();
        for (int i = 0; i < 3; ++i) {
            bar->listStar.emplace_back(engine::GameObject::Create("slot", barGo->transform())->transform());
            bar->listStarYellow.emplace_back(engine::GameObject::Create("lit", barGo->transform())->transform());
        }
        lines = {Line(barGo), Line(barGo), Line(barGo)};
        bar->mainLine1 = lines[0];
        bar->mainLine2 = lines[1];
        bar->mainLine3 = lines[2];
        bar->textScore = engine::GameObject::Create("score", barGo->transform())->AddComponent<engine::Text>();
        bar->btnPause = engine::GameObject::Create("pause", barGo->transform())->AddComponent<engine::Button>();
        bar->ButtonImage = bar->btnPause->gameObject()->AddComponent<engine::Image>();
        barGo->SetActive(true);
        Frames(1);
        // Called after a frame has run on the active object, so each test begins with a bar that
        // has been started.
        bar->StartFromController();
    }
    void TearDown() override
    {
        // The event is static and outlives the bar. A handler left in it would still hold a
        // reference to a local counter of a finished test.
        GUIUpStars::openPauseWindow.Clear();
        EngineFixture::TearDown();
        engine::AudioListener::Shutdown();
    }
    static engine::Image* Line(engine::GameObject* parent)
    {
        return engine::GameObject::Create("line", parent->transform())->AddComponent<engine::Image>();
    }
    // The song at this share of its last note.
    void At(float progress)
    {
        sound->audioSource->SetTime(progress * 30.f);
        Frames(1);
    }
    // Counts the yellow stars by their own active flag, so the tests can compare what is on screen
    // with the number the bar reports.
    int Lit() const
    {
        int n = 0;
        for (auto& s : bar->listStarYellow) n += s->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    GUIUpStars* bar = nullptr;
    std::vector<engine::Image*> lines;
};

TEST_F(StarsProgressTest, SegmentsFillByThirdsAndStarsLightAtEachThird)
{
    // Each segment covers 0.33 of the progress. At 0.5 the first is full and the second holds (0.5
    // - 0.33) / 0.33 = 0.515. At 0.33 the first segment is full but its star is still dark; at
    // 0.334 it is lit. At 0.99 all three are full, yet the third star waits for the last note.
    struct Case {
        float progress;
        float fill1, fill2, fill3;
        int stars;
    };
    for (Case c : {Case{0.f, 0.f, 0.f, 0.f, 0}, Case{0.165f, 0.5f, 0.f, 0.f, 0}, Case{0.33f, 1.f, 0.f, 0.f, 0},
                   Case{0.334f, 1.f, 0.0121f, 0.f, 1}, Case{0.5f, 1.f, 0.515f, 0.f, 1},
                   Case{0.67f, 1.f, 1.f, 0.0303f, 2}, Case{0.99f, 1.f, 1.f, 1.f, 2}}) {
        constexpr float kFillAsWritten = 0.002f; // the table's fills are written to three figures
        At(c.progress);
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(lines[0]->fillAmount(), c.fill1, kFillAsWritten);
        EXPECT_NEAR(lines[1]->fillAmount(), c.fill2, kFillAsWritten);
        EXPECT_NEAR(lines[2]->fillAmount(), c.fill3, kFillAsWritten);
        EXPECT_EQ(bar->GetCountShowStars(), c.stars);
        EXPECT_EQ(Lit(), c.stars);
    }
    At(1.f);
    EXPECT_EQ(bar->GetCountShowStars(), 3);
    EXPECT_TRUE(bar->haveFinal) << "the last star freezes the bar";
    // Going back to 0.2 would mean no stars if the count were still worked out from the time.
    At(0.2f);
    EXPECT_EQ(bar->GetCountShowStars(), 3);
}

TEST_F(StarsProgressTest, AHardStopKeepsTheStarsReached)
{
    At(0.7f);
    EXPECT_EQ(bar->GetCountShowStars(), 2);
    // From here the time passes the last note, which would otherwise bring the third star.
    game->isHardStopGame = true;
    At(0.95f);
    At(1.f);
    EXPECT_EQ(bar->GetCountShowStars(), 2);
    EXPECT_EQ(Lit(), 2);
    game->isHardStopGame = false;
    // A new start resets everything the last run left: lit stars, fills and the score text.
    bar->StartFromController();
    EXPECT_EQ(Lit(), 0);
    EXPECT_FLOAT_EQ(lines[2]->fillAmount(), 0.f);
    EXPECT_EQ(bar->textScore->text(), "0");
}

TEST_F(StarsProgressTest, TheScoreCountsUpAndRestartsFromWhatIsShown)
{
    bar->SetNewScore(10);
    Frames(6); // 0.1 s of 0.2
    float shown = bar->shownScore();
    // Halfway through the count-up to within a frame: one frame of it is 0.83 points.
    constexpr float kFrameOfCountUp = 0.9f;
    EXPECT_NEAR(shown, 5.f, kFrameOfCountUp);
    bar->SetNewScore(20);
    Frames(1);
    EXPECT_GT(bar->shownScore(), shown);
    // With about 5 shown, the bound is 5 + 15 * 0.2 = 8. A count-up that restarted from 10 would
    // already be above it.
    EXPECT_LT(bar->shownScore(), shown + (20.f - shown) * 0.2f) << "from the value on screen, not from 10";
    // Together with the frame above this makes 14 frames, more than the 12 that 0.2 s takes, so
    // the count has ended on the exact target.
    Frames(13);
    EXPECT_EQ(bar->textScore->text(), "20");
    bar->SetNewScore(1234567);
    Frames(14);
    // Thousands are separated by a hair space (U+200A), not an ordinary space or a comma.
    EXPECT_EQ(bar->textScore->text(), "1\u200A234\u200A567");
}

TEST_F(StarsProgressTest, ThePauseButtonHidesItselfAndOpensThePauseWindow)
{
    int opened = 0;
    GUIUpStars::openPauseWindow.Add(this, "open", [&] { ++opened; });
    bar->SetActiveBtnPause(true);
    Frames(12);
    EXPECT_TRUE(bar->btnPause->interactable());
    EXPECT_NEAR(bar->ButtonImage->color().a, 1.f, zs_test::kFloatAfterSteps);
    // The handler runs inside Invoke and the button is disabled at once, before any frame passes,
    // while the image still has to fade. A second press during the fade therefore finds the button
    // off.
    bar->btnPause->onClick.Invoke();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(bar->btnPause->interactable());
    Frames(12);
    EXPECT_NEAR(bar->ButtonImage->color().a, 0.f, zs_test::kFloatAfterSteps);

    // Stopping slides the panel away over several frames; 35 frames are enough for it to rest at
    // its end position.
    bar->StopFromController();
    Frames(35);
    EXPECT_EQ(bar->viewBlockStars->anchoredPosition(), (engine::Vector2{0.f, 495.f}));
}

} // namespace
