/*
 * Plays out the loss of lives by calling the player's fork hit directly, so no fork has to fall,
 * and checks the continue window, the pause, the spawner's stop calls and the end of the run. The
 * tests start from the freshly reset player that SetUp leaves.
 */
#include "StackFixture.h"
#include "game/ads/AdsController.h"
#include "game/screens/GUIContinueModal.h"

namespace {

// With the continue window of the scene.
class LivesTest : public StackFixture {
protected:
    void SetUp() override
    {
        StackFixture::SetUp();
        offer = game->gameObject()->AddComponent<GUIContinueModal>();
        player->Resets();
    }
    // The offer is taken: the run goes on.
    void Continue()
    {
        // Cleared by hand, so a window seen after the next hit was opened by that hit.
        offer->isShow = false;
        game->SetPauseOnGame(false, true);
    }
    GUIContinueModal* offer = nullptr;
};

TEST_F(LivesTest, FourContinuesThenTheFifthHitEndsTheRun)
{
    EXPECT_EQ(player->currentLife, 5);
    for (int hit = 1; hit <= 4; ++hit) {
        player->TowerTochedFork();
        EXPECT_EQ(player->currentLife, 5 - hit);
        EXPECT_TRUE(offer->isShow);
        EXPECT_EQ(stopWaits, hit);
        EXPECT_TRUE(game->isPause);
        Continue();
    }
    player->TowerTochedFork();
    EXPECT_FALSE(offer->isShow);
    // Still 4: the hit that ends the run makes no further stop call.
    EXPECT_EQ(stopWaits, 4);
    EXPECT_TRUE(Logged("currentForkToDie <= 0"));
    // No interstitial can be shown: the run ends at once, as after a shown one.
    EXPECT_FALSE(game->isPause);
    EXPECT_TRUE(game->isHardStopGame);
    EXPECT_FALSE(AdsController::Instance()->VideoStatusAction.HasHandlers());
}

TEST_F(LivesTest, TestSwitchKeepsTheLivesFromRunningOut)
{
    // Switched on after the reset to 5 lives, so the 10 below comes from the hit itself.
    GP::testOneSanswich = true;
    for (int hit = 1; hit <= 7; ++hit) {
        player->TowerTochedFork();
        EXPECT_EQ(player->currentLife, 10);
        EXPECT_TRUE(offer->isShow);
        Continue();
    }
    EXPECT_FALSE(game->isHardStopGame);
}

TEST_F(LivesTest, CaughtPieceRaisesTheScore)
{
    player->TowerAddFood();
    EXPECT_EQ(score->GetFinalScore(), 1);
    player->SetMaxScore(120);
    EXPECT_EQ(player->maxScore, 120);
}

} // namespace
