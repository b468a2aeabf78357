/*
 * Feeds finished runs into the result window and checks the labels, the money paid, the stored
 * best figures, the video bonus and the song suggestion. Finish sets the song, score, stars and
 * plate money on the controllers, then calls SetFinalData, which reads them, pays the reward and
 * updates the track's record. Payments are checked as differences from a balance read beforehand.
 * Several tests call Finish more than once, because the second result depends on what the first
 * one stored.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/storage/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/entities/EatFood.h"
#include "game/entities/TableController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/ScoreController.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/LocalText.h"
#include "tests/game/progress/ProgressFixture.h"
#include "tests/game/screens/WindowAdsStage.h"

namespace {

class ResultWindowTest : public ProgressFixture {
protected:
    void SetUp() override
    {
        ProgressFixture::SetUp();
        // A headless device lets the sound controller run without audio hardware. If this
        // assertion fails, the test body is skipped but TearDown still runs.
        ASSERT_TRUE(engine::AudioListener::Use(std::make_shared<engine::HeadlessAudioDevice>()));
        engine::PlayerPrefs::SetString(LocalText::keyLocalization, "English");
        engine::GameObject::Create("LocalText")->AddComponent<LocalText>();
        engine::GameObject::Create("Back")->AddComponent<AndroidBackButton>();
        sound = engine::GameObject::Create("Sound")->AddComponent<SoundController>();
        score = engine::GameObject::Create("Score")->AddComponent<ScoreController>();
        table = engine::GameObject::Create("Table")->AddComponent<TableController>();
        stars = engine::GameObject::Create("Stars")->AddComponent<GUIUpStars>();
        auto* go = engine::GameObject::Create("Result");
        // The window stays inactive while its labels, buttons and stars are assigned, so its
        // start-up code finds them all in place.
        go->SetActive(false);
        window = go->AddComponent<GUIResultWindow>();
        window->panelResultWindow = go->AddComponent<engine::RectTransform>();
        window->textScore = Label("score");
        window->textNewScore = Label("best");
        window->textMoney = Label("money");
        window->textNameTrack = Label("title");
        window->textSuggestion = Label("card");
        window->btnSuggestion = engine::GameObject::Create("cardButton")->AddComponent<engine::Button>();
        auto* video = engine::GameObject::Create("video");
        video->AddComponent<engine::Image>();
        window->btnAdsForMoney = video->AddComponent<engine::Button>();
        for (int i = 0; i < 3; ++i)
            window->listStarYellow.emplace_back(engine::GameObject::Create("star" + std::to_string(i))->transform());
        go->SetActive(true);
        // The player data and the ads are set up before the first frame, so the window already has
        // both when it starts.
        manager->StartFromController();
        ads.Build();
        Frames(1);
    }
    void TearDown() override
    {
        // The reachability override is global, so it is lifted here to keep it from reaching later
        // tests. Audio is shut down last, after the scene that uses it.
        WindowAdsStage::TearDown();
        ProgressFixture::TearDown();
        engine::AudioListener::Shutdown();
    }
    engine::Text* Label(const std::string& name)
    {
        return engine::GameObject::Create(name)->AddComponent<engine::Text>();
    }
    // A run of `song` that scored `points`, reached `starCount` stars and left `money` on the plates.
    void Finish(const std::string& song, int points, int starCount, int money)
    {
        sound->currentNameTracks = song;
        score->currentScore = points;
        stars->currentShowStars = starCount;
        // Emptied so that a second Finish in one test pays only for its own plates, without adding
        // the money left by the previous run.
        table->listEatFood.clear();
        auto* eat = engine::GameObject::Create("eat")->AddComponent<EatFood>();
        eat->foolMoneyForSandwich = money;
        table->listEatFood.emplace_back(eat);
        window->SetFinalData();
    }
    int StarsShown() const
    {
        int n = 0;
        // Reads each star's own active flag, so the count does not depend on whether its parents
        // are active.
        for (auto& star : window->listStarYellow) n += star->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    SoundController* sound = nullptr;
    ScoreController* score = nullptr;
    TableController* table = nullptr;
    GUIUpStars* stars = nullptr;
    GUIResultWindow* window = nullptr;
    WindowAdsStage ads;
};

TEST(ResultRewardTest, ARecordAddsATenthRoundedDown)
{
    struct Case {
        int money;
        bool record;
        int reward;
    };
    // The extra tenth is cut to a whole number: 15 gives 15 + 1 = 16, and 9 gains nothing because
    // a tenth of it is below 1. Without a record the money is paid unchanged.
    for (Case c : {Case{15, true, 16}, Case{15, false, 15}, Case{0, true, 0}, Case{100, true, 110}, Case{9, true, 9}})
        EXPECT_EQ(GUIResultWindow::Reward(c.money, c.record), c.reward) << c.money << " " << c.record;
}

TEST_F(ResultWindowTest, AFirstRunIsARecordPaysTheBonusAndKeepsScoreAndStars)
{
    // Read before the run so the test does not depend on the starting balance. With no earlier
    // score the run is a record, and 15 on the plates pays 16.
    const int before = manager->GetMoney();
    Finish("b2", 120, 2, 15);
    EXPECT_EQ(window->textNewScore->text(), "NEW RECORD!");
    EXPECT_EQ(window->textScore->text(), "120");
    EXPECT_EQ(window->textMoney->text(), "+16");
    EXPECT_EQ(manager->GetMoney(), before + 16);
    EXPECT_EQ(StarsShown(), 2);
    EXPECT_EQ(AndroidBackButton::inst->currentStateInApplication, StateInApplication::result);

    // Kept across a reload of the player data.
    manager->LoadAllData();
    EXPECT_EQ(manager->GetOnePlateTrackInfo("b2")->lastScore, 120);
    EXPECT_EQ(manager->GetOnePlateTrackInfo("b2")->countStars, 2);
}

TEST_F(ResultWindowTest, ALowerScoreShowsTheBestAndKeepsTheHigherFigures)
{
    Finish("b2", 120, 2, 15);
    // Taken after the first payment, so only the second run is measured. 80 is below the best of
    // 120, so the 15 is paid without the extra tenth.
    const int before = manager->GetMoney();
    Finish("b2", 80, 1, 15);
    EXPECT_EQ(window->textNewScore->text(), "BEST SCORE: 120");
    EXPECT_EQ(window->textMoney->text(), "+15");
    EXPECT_EQ(manager->GetMoney(), before + 15);
    EXPECT_EQ(manager->GetOnePlateTrackInfo("b2")->lastScore, 120);
    EXPECT_EQ(manager->GetOnePlateTrackInfo("b2")->countStars, 2);
    // The window shows the star of this run, while the stored record keeps the 2 from the better
    // one.
    EXPECT_EQ(StarsShown(), 1);

    Finish("b2", 120, 3, 10);
    EXPECT_EQ(window->textNewScore->text(), "NEW RECORD!") << "an equal best counts as a record";
}

TEST_F(ResultWindowTest, TheVideoBonusPaysFourTimesMoreOnceAndARefusalGivesTheButtonBack)
{
    Finish("b2", 120, 2, 15);
    const int before = manager->GetMoney();
    window->btnAdsForMoney->onClick.Invoke();
    EXPECT_FALSE(window->btnAdsForMoney->interactable()) << "while the video plays";
    ads.SkipVideo();
    // At 60 frames a second, 20 frames are a third of a second, enough to cover the quarter second
    // before the window hears how the video ended.
    Frames(20);
    EXPECT_EQ(manager->GetMoney(), before);
    EXPECT_TRUE(window->btnAdsForMoney->interactable()) << "a video not watched gives the button back";

    window->btnAdsForMoney->onClick.Invoke();
    ads.WatchVideo();
    Frames(20);
    // The cached reward stays at the 16 already paid. The video adds 4 × 16 = 64 on top, which is
    // why the label reads 16 + 64 = 80 while the balance rises by 64 from here.
    EXPECT_EQ(window->cacheMoney(), 16);
    EXPECT_EQ(manager->GetMoney(), before + 64);
    EXPECT_EQ(window->textMoney->text(), "+80");
    EXPECT_FALSE(window->btnAdsForMoney->interactable()) << "the bonus is given once per result";

    // SetFinalData makes the button usable again, so the once-only rule applies to a result and
    // not to the window's lifetime.
    Finish("b2", 10, 0, 5);
    EXPECT_TRUE(window->btnAdsForMoney->interactable()) << "the next result offers it again";
}

TEST_F(ResultWindowTest, TheSuggestionCardOffersAnotherSongAndPlaysItWhenOpen)
{
    Finish("b2", 120, 2, 15);
    // Stops the test here if no song was chosen, since the checks below look up the suggested
    // track's record.
    ASSERT_FALSE(window->suggestedSong.empty());
    // Songs that need a video come first.
    EXPECT_EQ(window->suggestedSong, "s2");
    // The card shows the display name from the track's record, not the short id held in
    // suggestedSong.
    EXPECT_EQ(window->textSuggestion->text(), manager->GetOnePlateTrackInfo("s2")->nameSong());
    EXPECT_EQ(window->btnSuggestion->onClick.listenerCount(), 1u);
}

} // namespace
