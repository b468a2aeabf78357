/*
 * Plays one built song with the bot until the run is well under way, then calls the controller's
 * own methods and reads their effect on the tower, spawner, table, music and screens. Those
 * neighbours are reached through static instances, so nothing of them may be read before SetUp has
 * loaded the scene. What a call does at once is checked before another frame runs; slides and
 * fades are checked after enough frames to finish. The bot has let go when PlayUntil returns, so
 * from there each test moves the clock itself.
 */
#include "engine/input/ScriptedInput.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdHelper.h"
#include "game/core/GP.h"
#include "game/entities/EatFood.h"
#include "game/entities/Plate.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/GameView.h"
#include "game/play/TutorialController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIContinueModal.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIModalPause.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/GUIStartModal.h"
#include "tests/game/run/MainSceneFixture.h"

namespace {

constexpr const char* kSong = "song01_sunny_toast";
// Tweened places are compared once their move is over; this is float rounding along the way.
constexpr float kPlaceTolerance = 0.01f;
// A rewind of the music is checked to the frame it was read in.
constexpr float kClockTolerance = 1.f / 60.f;

// The game controller in the real scene, at launch or in the middle of a run (a stack of a
// few pieces and more in the air): what its start, end, hard stop and pause do to the others.
class GameControllerScene : public MainSceneFixture {
protected:
    void SetUp() override
    {
        MainSceneFixture::SetUp();
        // A skip inside SetUp also keeps the test body from running, so no test meets the null
        // logic; TearDown still runs and removes the data folder.
        if (!SongBuilt(kSong)) GTEST_SKIP() << "songs not built";
        LoadMainScene();
        logic = MainLogic::inst;
    }
    void IntoTheSong()
    {
        // A failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well. Waiting for three pieces on the tower and two in the air gives later
        // checks for an emptied tower or air something to lose, and makes falling.front() valid.
        ASSERT_TRUE(PlayUntil(kSong, [] { return Tower()->GetCountEntityOnTower() >= 3 && InTheAir().size() >= 2; }));
    }
    static TowerController* Tower() { return TowerController::inst; }
    static engine::AudioSource& Music() { return *SoundController::inst->audioSource; }
    // Long enough for every move the scene tweens.
    void Settle() { Frames(static_cast<int>(GP::timeStartMovePlate * 60.f) + 10); }
    static void ExpectAt(engine::Vector3 at, engine::Vector3 place, const char* what)
    {
        EXPECT_NEAR(at.x, place.x, kPlaceTolerance) << what;
        EXPECT_NEAR(at.y, place.y, kPlaceTolerance) << what;
        EXPECT_NEAR(at.z, place.z, kPlaceTolerance) << what;
    }
    static bool MenuShown()
    {
        engine::RectTransform* panel = GUIMainMenu::inst->panelMainMenu;
        // The compare with zero is exact, so a menu still sliding counts as not shown, and so does
        // one parked elsewhere while its object stays active.
        return panel->gameObject()->activeInHierarchy() && panel->anchoredPosition().x == 0.f &&
               panel->anchoredPosition().y == 0.f;
    }
    // Leaving the result: the run is over and its window on screen when the player leaves it.
    void LeaveTheResult(bool replay)
    {
        // IntoTheSong leaves this flag true. It is cleared first so that a true seen after EndGame
        // can only come from a new start.
        logic->isPlayGame = false;
        GUIResultWindow::inst->SetActivePanelResultWindow(true, true);
        logic->EndGame(replay);
    }
    MainLogic* logic = nullptr;
};

} // namespace

TEST_F(GameControllerScene, TheLaunchLoadsThePlayerReadsTheLessonAndShowsMenuAndMoney)
{
    // One frame is enough for the start-up work but too short for a slide, which tells a menu
    // placed at once from one moving in.
    Frames(1);
    EXPECT_TRUE(PlayerInfoManager::inst->allTrakAdd()) << "the song list is loaded";
    // This and the next check belong together: needShowTutorial keeps the answer for this launch
    // while NeedTutorial already says no. The fixture's own data folder is what makes this a first
    // launch.
    EXPECT_TRUE(TutorialController::inst->needShowTutorial) << "a first launch gets the lesson";
    EXPECT_FALSE(PlayerInfoManager::inst->NeedTutorial()) << "and only this once";
    EXPECT_TRUE(MenuShown()) << "at once, without its slide";
    const engine::Vector2 money = GUIMoney::inst->viewBlockMoney->anchoredPosition();
    EXPECT_EQ(money.x, GUIMoney::kShownPos.x);
    EXPECT_EQ(money.y, GUIMoney::kShownPos.y);
    EXPECT_EQ(logic->GetCurrentTypeGame(), TypeGame::lotOfSandwiches);
}

TEST_F(GameControllerScene, EndingTheRunClearsTowerSpawnerAndTableAndBringsBackTheMenu)
{
    ASSERT_NO_FATAL_FAILURE(IntoTheSong());
    LeaveTheResult(false);
    // At once: no stack, nothing spawned or in the air, a fresh pile of plates with the
    // top one under the tower, the star bar and the result gone.
    EXPECT_EQ(Tower()->GetCountEntityOnTower(), 0);
    // A field of its own beside the count call above, so both have to come back to zero.
    EXPECT_EQ(Tower()->countFoodInTower, 0);
    EXPECT_TRUE(SpawnerController::Strategy()->GetListEntity().empty());
    EXPECT_FALSE(SpawnerController::inst->canSpawn);
    auto* table = TableController::inst;
    EXPECT_EQ(table->listPlates.size(), 3u);
    EXPECT_TRUE(table->listEatFood.empty());
    ASSERT_TRUE(Tower()->plate);
    EXPECT_FALSE(GUIUpStars::inst->btnPause->interactable());
    EXPECT_FALSE(GUIResultWindow::inst->isShow);

    // The menu, star bar, table and background move over several frames, so their places are read
    // only once the tweens are over.
    Settle();
    EXPECT_TRUE(MenuShown());
    const engine::Vector2 bar = GUIUpStars::inst->viewBlockStars->anchoredPosition();
    EXPECT_EQ(bar.x, GUIUpStars::inst->hidePosBlockStars.x) << "the star bar slid away";
    EXPECT_EQ(bar.y, GUIUpStars::inst->hidePosBlockStars.y) << "the star bar slid away";
    ExpectAt(table->table->position(), TableController::upTablePositionV3, "the table at its menu place");
    EXPECT_NEAR(GameView::inst->transformBackground->localPosition().y, GameView::kMenuY, kPlaceTolerance);
    // Looked at after the settling frames, where a spawner still at work would show up with new
    // pieces.
    EXPECT_TRUE(InTheAir().empty());
    EXPECT_FALSE(logic->isPlayGame) << "no replay";
}

TEST_F(GameControllerScene, EndingForAReplayStartsTheSongAgainAfterOneSecond)
{
    ASSERT_NO_FATAL_FAILURE(IntoTheSong());
    LeaveTheResult(true);
    EXPECT_EQ(Tower()->GetCountEntityOnTower(), 0);
    EXPECT_TRUE(SpawnerController::Strategy()->GetListEntity().empty());
    // At 60 frames a second, 58 frames are about 0.97 s and the three after them make about 1.02
    // s, so the two checks close in on the one-second delay from both sides.
    Frames(58);
    EXPECT_FALSE(MenuShown());
    EXPECT_FALSE(logic->isPlayGame) << "nothing before the second is over";
    Frames(3);
    EXPECT_TRUE(logic->isPlayGame) << "the big play button was pressed";
    EXPECT_FALSE(MenuShown());
}

TEST_F(GameControllerScene, TheEndOfSongShowSwingsTheTableInAndSendsTheLastStackToIt)
{
    ASSERT_NO_FATAL_FAILURE(IntoTheSong());
    auto* table = TableController::inst;
    // Sandwiches finished earlier in the song may be on the table already, so the test expects one
    // more than before and not a fixed number.
    const size_t delivered = table->listEatFood.size();
    // The 4 comes back as needFood of the newest entry on the table, which ties that entry to this
    // call.
    logic->BeforeCalculationScore(4);
    EXPECT_EQ(Tower()->GetCountEntityOnTower(), 0) << "the stack left the tower";
    ASSERT_EQ(table->listEatFood.size(), delivered + 1);
    EXPECT_EQ(table->listEatFood.back()->needFood, 4);
    Settle();
    ExpectAt(table->table->position(), TableController::finalTablePositionV3, "the table at its show place");
    EXPECT_NEAR(GameView::inst->transformBackground->localPosition().y, GameView::kFinalShowY, kPlaceTolerance);
}

TEST_F(GameControllerScene, AHardStopTakesAwayWhatFallsSilencesTheMusicAndEndsTheRun)
{
    ASSERT_NO_FATAL_FAILURE(IntoTheSong());
    // Without music playing here, the silence after the stop would prove nothing.
    ASSERT_TRUE(Music().isPlaying());
    // The second pass stops a run that is already stopped and expects the same state again, so a
    // repeated call has to be harmless.
    for (int twice = 0; twice < 2; ++twice) {
        logic->HardStopGame();
        // At once, before any frame: nothing in the air and the music paused.
        EXPECT_TRUE(logic->isHardStopGame);
        EXPECT_TRUE(InTheAir().empty()) << "stop " << twice;
        EXPECT_FALSE(Music().isPlaying()) << "stop " << twice;
    }
    // Taken after the stops and compared with "at most" below, since the list may still shrink
    // while the run ends.
    const size_t spawned = SpawnerController::Strategy()->GetListEntity().size();
    // The resume after the last life's interstitial rewinds, but plays nothing.
    const float heard = Music().time();
    logic->SetPauseOnGame(false, true);
    EXPECT_NEAR(Music().time(), heard - 2.f, kClockTolerance);
    // Half a second of frames lets the strategy notice the stop, which is why isPlayGame is read
    // only after them.
    Frames(30);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_LE(SpawnerController::Strategy()->GetListEntity().size(), spawned) << "nothing new spawned";
    EXPECT_FALSE(logic->isPlayGame) << "the strategy ended the run";
}

TEST_F(GameControllerScene, HoldingTheStopKeyHardStopsOnce)
{
    ASSERT_NO_FATAL_FAILURE(IntoTheSong());
    engine::ScriptedInput input(*engine);
    const int now = engine::Time::frameCount();
    // With now at 100 the key goes down at frame 102 and is held until 120. The first single frame
    // below reaches 101 and sees no key, the second reaches 102 and stops the run.
    input.HoldKey(now + 2, now + 20, engine::KeyCode::S);
    Frames(1);
    EXPECT_FALSE(logic->isHardStopGame);
    Frames(1);
    EXPECT_TRUE(logic->isHardStopGame);
    EXPECT_FALSE(Music().isPlaying());
    // Still held: the music played again by hand is left alone.
    Music().UnPause();
    // In the same example these are frames 103 to 107, well inside the hold, so a stop that
    // ignored isHardStopGame would pause the music again.
    Frames(5);
    EXPECT_TRUE(Music().isPlaying()) << "no second stop while the flag is set";
}

TEST_F(GameControllerScene, PauseAndResumeReachTheMusicTheTowerAndTheSpawner)
{
    ASSERT_NO_FATAL_FAILURE(IntoTheSong());
    // Read before the pause because the rewind is measured from here: music paused at 12 s resumes
    // at 10 s.
    const float heard = Music().time();
    logic->SetPauseOnGame(true, true);
    EXPECT_TRUE(logic->GetPauseOnGame());
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_TRUE(Tower()->plate->isPause);
    const std::vector<BaseEntity*> falling = InTheAir();
    for (const auto& e : SpawnerController::Strategy()->GetListEntity()) {
        // The list may hold empty entries, so each is tested before use.
        if (e) {
            EXPECT_TRUE(e->isPause);
        }
    }
    // InTheAir goes by the touch flags and not by isPause, so paused pieces are still in the list.
    const float y = falling.front()->transform()->position().y;
    Frames(10);
    EXPECT_EQ(falling.front()->transform()->position().y, y) << "nothing falls while paused";

    logic->SetPauseOnGame(false, true);
    EXPECT_FALSE(logic->GetPauseOnGame());
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_NEAR(Music().time(), heard - 2.f, kClockTolerance) << "rewound two seconds";
    EXPECT_FALSE(Tower()->plate->isPause);
    for (const auto& e : SpawnerController::Strategy()->GetListEntity()) {
        if (e) {
            EXPECT_FALSE(e->isPause);
        }
    }
    // A single frame will do: y points up, so the smallest fall makes it less.
    Frames(1);
    EXPECT_LT(falling.front()->transform()->position().y, y) << "falling again";
}

TEST_F(GameControllerScene, TheLastLifesAdHoldsTheRunStillAndThenEndsIt)
{
    // Besides the usual mid-run state this waits for an interstitial to be available, as the test
    // needs one to show after the hit.
    ASSERT_TRUE(PlayUntil(kSong, [] {
        return Tower()->GetCountEntityOnTower() >= 3 && InTheAir().size() >= 2 &&
               Quorvex::Utils::AdHelper::Instance()->InterstitialVideoAvailable();
    }));
    const std::vector<BaseEntity*> falling = InTheAir();
    // Read before the hit, so the equality below covers the wait for the ad as well as the thirty
    // frames behind it.
    const float y = falling.front()->transform()->position().y;
    // Leaves a single life, so the hit on the next line takes the last one.
    PlayerController::inst->currentLife = 1;
    PlayerController::inst->TowerTochedFork();
    const engine::MediationSdk& ads = engine::MediationSdk::Current();
    // Both waits on the ad are bounded, so one that never opens or closes fails the test instead
    // of hanging it: 60 frames to open, 60 * 60 or about a minute to close.
    for (int frame = 0; frame < 60 && !ads.Showing(); ++frame) Frames(1);
    ASSERT_TRUE(ads.Showing()) << "the last life's interstitial";
    Frames(30);
    ASSERT_TRUE(ads.Showing());
    EXPECT_FALSE(Music().isPlaying()) << "silent behind the ad";
    EXPECT_TRUE(Tower()->plate->isPause);
    EXPECT_EQ(falling.front()->transform()->position().y, y) << "nothing falls behind the ad";

    for (int frame = 0; frame < 60 * 60 && ads.Showing(); ++frame) Frames(1);
    ASSERT_FALSE(ads.Showing());
    Frames(30); // the end of the ad is told a quarter of a second later
    EXPECT_TRUE(logic->isHardStopGame) << "the run ends after the ad";
    EXPECT_TRUE(InTheAir().empty());
    EXPECT_FALSE(Music().isPlaying());
}

// A fork hit's offer taken, then a pause at the prompt the continue brings and a way back.
TEST_F(GameControllerScene, AContinueClearsTheAirAndItsPromptHidesUnderAPauseAndComesBack)
{
    ASSERT_NO_FATAL_FAILURE(IntoTheSong());
    // The lives are left as they were, so this hit brings the continue offer.
    PlayerController::inst->TowerTochedFork();
    GUIContinueModal* offer = GUIContinueModal::inst;
    ASSERT_TRUE(offer->isShow);
    EXPECT_FALSE(GUIUpStars::inst->btnPause->interactable()) << "no pause over the offer";
    offer->RewardForAds(true); // the video was watched to its end
    EXPECT_FALSE(offer->isShow);
    EXPECT_TRUE(InTheAir().empty()) << "the fork that hit and the rest in the air are gone";
    EXPECT_TRUE(GUIStartModal::inst->isFingerShow) << "the run goes on at the next touch";
    EXPECT_TRUE(GUIUpStars::inst->btnPause->interactable()) << "the prompt can be paused";

    GUIStartModal* prompt = GUIStartModal::inst;
    Frames(30);
    // The words must be visible first, or the zero alpha below could come from a prompt that never
    // appeared.
    ASSERT_GT(prompt->text->color().a, 0.f) << "the prompt's words are up";
    // The click event is invoked directly, with no finger on the screen, because a touch is what
    // the prompt waits for to let the run go on.
    GUIUpStars::inst->btnPause->onClick.Invoke();
    ASSERT_TRUE(GUIModalPause::Shown());
    Frames(30);
    EXPECT_EQ(prompt->text->color().a, 0.f) << "the prompt fades away under the pause window";
    EXPECT_EQ(prompt->finger->color().a, 0.f);
    GUIModalPause::inst->btnNo->onClick.Invoke();
    Frames(30);
    EXPECT_FALSE(GUIModalPause::Shown());
    EXPECT_TRUE(prompt->isFingerShow);
    EXPECT_GT(prompt->text->color().a, 0.f) << "and comes back with the run";
    // Closing the pause window gives control back to the prompt, so the run itself must not have
    // resumed yet.
    EXPECT_TRUE(logic->isPause) << "until the next touch";
}
