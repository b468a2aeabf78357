#include "StackFixture.h"

namespace {

class LivesTest : public StackFixture {
protected:
    void SetUp() override
    {
        StackFixture::SetUp();
        EntityLinks::showInterstitialAd = [this](std::function<void(bool)> done) {
            ++interstitials;
            pendingAd = std::move(done);
        };
        EntityLinks::stopCoroWaitMoveSandwiches = [this] { ++stopWaits; };
        player->Resets();
    }
    // The continue offer is taken: the run goes on.
    void Continue() { game->SetPauseOnGame(false, true); }

    int interstitials = 0;
    int stopWaits = 0;
    std::function<void(bool)> pendingAd;
};

TEST_F(LivesTest, FourContinuesThenTheFifthHitEndsTheRun)
{
    EXPECT_EQ(player->currentLife, 5);
    for (int hit = 1; hit <= 4; ++hit) {
        player->TowerTochedFork();
        EXPECT_EQ(player->currentLife, 5 - hit);
        EXPECT_EQ(continues, hit);
        EXPECT_EQ(stopWaits, hit);
        EXPECT_TRUE(game->isPause);
        Continue();
    }
    player->TowerTochedFork();
    EXPECT_EQ(continues, 4);
    EXPECT_EQ(interstitials, 1);
    EXPECT_TRUE(Logged("currentForkToDie <= 0"));
    EXPECT_TRUE(game->isPause);
    EXPECT_FALSE(game->isHardStopGame);
    ASSERT_TRUE(pendingAd);
    pendingAd(true); // the interstitial closed
    EXPECT_FALSE(game->isPause);
    EXPECT_TRUE(game->isHardStopGame);
}

TEST_F(LivesTest, WithoutAnyInterstitialTheRunEndsAtOnce)
{
    EntityLinks::showInterstitialAd = nullptr;
    player->currentLife = 1;
    player->TowerTochedFork();
    EXPECT_FALSE(game->isPause);
    EXPECT_TRUE(game->isHardStopGame);
}

TEST_F(LivesTest, TestSwitchKeepsTheLivesFromRunningOut)
{
    GP::testOneSanswich = true;
    for (int hit = 1; hit <= 7; ++hit) {
        player->TowerTochedFork();
        EXPECT_EQ(player->currentLife, 10);
        Continue();
    }
    EXPECT_EQ(continues, 7);
    EXPECT_EQ(interstitials, 0);
}

TEST_F(LivesTest, CaughtPieceRaisesTheScore)
{
    player->TowerAddFood();
    EXPECT_EQ(scores, std::vector<bool>{true});
    player->SetMaxScore(120);
    EXPECT_EQ(player->maxScore, 120);
}

} // namespace
