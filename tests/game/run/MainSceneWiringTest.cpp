#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsController.h"
#include "game/core/DPPoolSceneObject.h"
#include "game/entities/BaseEntity.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/MultiScore.h"
#include "game/play/ScoreController.h"
#include "game/progress/PlayerInfoManager.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIMoney.h"
#include "game/screens/GUIResultWindow.h"
#include "game/screens/Helper.h"
#include "game/spawn/SpawnerController.h"
#include "tests/game/run/MainSceneFixture.h"
#include <algorithm>

namespace {

// Every connection between the controllers of a run carries something a player sees. Each
// test plays a whole song in the real scene and checks what arrived at the far end.
class MainSceneWiringTest : public MainSceneFixture { };

// A run with a catch, a miss and a fork hit: the bot, half skilled, on the second song.
constexpr const char* kBusySong = "song02_pickle_parade";
constexpr float kHalfSkill = 0.5f;

// Ends the run early once the player has caught a few pieces, then resumes it as the
// last life's interstitial does, and keeps watching the music and the spawner.
struct HardStopper : engine::MonoBehaviour {
    static constexpr int kCatchesBeforeTheStop = 30;
    int catches = 0;
    int framesSinceStop = -1;
    size_t piecesAtStop = 0;
    bool musicPlayedAfterStop = false;
    bool spawnedAfterStop = false;

    void OnEnable() override { ScoreController::inst->actionOnScore.Add(this, &HardStopper::OnScore); }
    void OnDisable() override { ScoreController::inst->actionOnScore.Remove(this, &HardStopper::OnScore); }
    void OnScore(bool caught) { catches += caught ? 1 : 0; }
    static size_t Pieces()
    {
        auto* strategy = SpawnerController::Strategy();
        return strategy ? strategy->GetListEntity().size() : 0;
    }
    void Update() override
    {
        if (framesSinceStop < 0) {
            if (catches < kCatchesBeforeTheStop) return;
            MainLogic::inst->HardStopGame();
            framesSinceStop = 0;
            return;
        }
        ++framesSinceStop;
        if (framesSinceStop == 1) MainLogic::inst->SetPauseOnGame(false, true);
        musicPlayedAfterStop |= SoundController::inst->audioSource->isPlaying();
        // The strategy notices the stop in its next frame; from then on nothing new comes
        // and nothing is left in the air.
        if (framesSinceStop == kStrategyNoticed) piecesAtStop = Pieces();
        if (framesSinceStop > kStrategyNoticed) {
            spawnedAfterStop |= Pieces() > piecesAtStop;
            stillFalling = std::max(stillFalling, InTheAir());
        }
    }
    static int InTheAir()
    {
        auto* strategy = SpawnerController::Strategy();
        int n = 0;
        if (strategy)
            for (const auto& e : strategy->GetListEntity())
                n += e && e->gameObject()->activeInHierarchy() && !e->iOnTower && !e->iTouchedTower ? 1 : 0;
        return n;
    }
    static constexpr int kStrategyNoticed = 2;
    int stillFalling = 0;
};

// Counts the praise texts of finished sandwiches and looks for an eaten sandwich's coin
// among the floating texts of every frame.
struct ScreenWatcher : engine::MonoBehaviour {
    int praises = 0;
    bool sawCoin = false;

    void OnEnable() override { ScoreController::inst->actionOnGoodText.Add(this, &ScreenWatcher::OnText); }
    void OnDisable() override { ScoreController::inst->actionOnGoodText.Remove(this, &ScreenWatcher::OnText); }
    void OnText(bool isGood) { praises += isGood ? 1 : 0; }
    void Update() override
    {
        DPPoolSceneObject* pool = ScoreController::inst->poolScore.get();
        for (int i = 0; pool && i < pool->Spawned(); ++i) {
            auto* popup = pool->GetSpawned(i)->GetComponent<MultiScore>();
            sawCoin |= popup && popup->imgMoney && popup->imgMoney->gameObject()->activeInHierarchy();
        }
    }
};

} // namespace

TEST_F(MainSceneWiringTest, ARunsCatchesMissesForkHitAndSandwichesReachTheScreensThatShowThem)
{
    if (!SongBuilt(kBusySong)) GTEST_SKIP() << "songs not built";
    // A seed whose half-skilled run meets exactly one fork.
    constexpr uint64_t kOneForkSeed = 3;
    LoadMainScene(kOneForkSeed);
    auto* watcher = engine::GameObject::Create("ScreenWatcher")->AddComponent<ScreenWatcher>();
    AutoRun::Options options = Song(kBusySong, kHalfSkill);
    options.seed = kOneForkSeed;
    const RunReport report = AutoRun(options).Play();
    ASSERT_TRUE(report.finished) << report.error; // the tap prompt showed and the result came

    // A catch raises the score and the star bar.
    EXPECT_GT(report.caught, 150);
    EXPECT_GT(report.missed, 0); // the misses' "FAIL" reached the score controller
    EXPECT_GT(ScoreController::inst->GetFinalScore(), report.caught);
    EXPECT_EQ(GUIUpStars::inst->shownScore(), static_cast<float>(ScoreController::inst->GetFinalScore()));
    EXPECT_GT(GUIUpStars::inst->GetCountShowStars(), 0);

    // A fork hit opens the continue offer, and the bot's video there pays the continue.
    EXPECT_EQ(report.forks_hit, 1);
    EXPECT_EQ(AdsController::Single()->rewardsPaid(), 1);

    // Closed sandwiches leave the tower with praise, reach the table and are eaten for
    // money, each with its coin; once the song is over the pause button is gone.
    EXPECT_GT(watcher->praises, 10);
    auto* table = TableController::inst;
    // Every praised sandwich is on the table, and the last stack with them.
    EXPECT_EQ(table->listEatFood.size(), static_cast<size_t>(watcher->praises) + 1);
    EXPECT_GT(table->GetTotalMoney(), 0);
    EXPECT_TRUE(watcher->sawCoin);
    EXPECT_FALSE(GUIUpStars::inst->btnPause->interactable());

    // The table's money reaches the result, the player's purse and the money display.
    const int32_t reward = GUIResultWindow::Reward(table->GetTotalMoney(), true); // a first run is a record
    EXPECT_EQ(GUIResultWindow::inst->textMoney->text(), "+" + std::to_string(reward));
    EXPECT_EQ(PlayerInfoManager::inst->GetMoney(), reward);
    EXPECT_EQ(GUIMoney::inst->shownMoney, reward);
}

TEST_F(MainSceneWiringTest, AHardStopSilencesTheMusicStopsTheSpawnerAndStillEndsInTheResult)
{
    const std::string song = "song04_melon_drift";
    if (!SongBuilt(song)) GTEST_SKIP() << "songs not built";
    LoadMainScene();
    auto* stopper = engine::GameObject::Create("HardStopper")->AddComponent<HardStopper>();
    const RunReport report = AutoRun(Song(song)).Play();
    ASSERT_GE(stopper->framesSinceStop, 1) << "the run never got far enough to stop";
    EXPECT_FALSE(stopper->musicPlayedAfterStop); // the resume after the stop is not heard
    EXPECT_FALSE(stopper->spawnedAfterStop);
    EXPECT_EQ(stopper->stillFalling, 0);
    EXPECT_TRUE(report.finished) << report.error;
    EXPECT_LT(report.caught, 60);
    // Leaving the result for the menu clears the run: no stack and nothing spawned.
    MainLogic::inst->EndGame(false);
    Frames(2);
    EXPECT_EQ(TowerController::inst->GetCountEntityOnTower(), 0);
    EXPECT_EQ(TowerController::inst->countFoodInTower, 0);
    EXPECT_EQ(HardStopper::Pieces(), 0u);
    EXPECT_FALSE(SpawnerController::inst->canSpawn);
    // The song's theme came with its music (the scene starts with another one).
    EXPECT_EQ(Helper::inst->currentFoodInfoInTypeTheme.typeTheme, TypeTheme::FRUIT);
    EXPECT_EQ(PlayerInfoManager::inst->GetOnePlateTrackInfo(song)->typeTheme, TypeTheme::FRUIT);
}
