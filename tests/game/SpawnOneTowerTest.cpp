/*
 * Plays whole songs in the one-tower mode and checks which notes get pieces, where the pieces and
 * forks fall, and how a run is cleared or ended. The tests drive the shared fixture and read
 * either its records of spawned entities or the live strategy through tower(). Since tower() looks
 * the strategy up anew on each call, it stays right after a fresh SetUp.
 */
#include "SpawnFixture.h"
#include "game/spawn/SpawnZones.h"

namespace {

class SpawnOneTowerTest : public SpawnFixture {
protected:
    SpawnerOneTower* tower() const { return Strategy<SpawnerOneTower>(); }
    static int ZoneOf(float x)
    {
        return SpawnZones::ZoneOf(x, SpawnerController::borderHorizontalEntity, SpawnerController::widthZone);
    }
};

TEST_F(SpawnOneTowerTest, TheReachableNotesAreTheMaximumScore)
{
    // Two notes too early for their pieces: skipped by the plain rule, reached with the lead-in.
    for (bool leadIn : {false, true}) {
        SCOPED_TRACE(leadIn ? "lead-in" : "plain rule");
        TearDown();
        SetUp();
        std::vector<float> times{0.2f, 0.4f};
        for (float t : Even(30, 3.f, 0.4f)) times.push_back(t);
        Song(times);
        sound->leadInForEarlyNotes = leadIn;
        StartRun(TypeGame::oneTower);
        // Of 32 notes, the plain rule drops the two at 0.2 s and 0.4 s, which leaves 30 and starts
        // the cursor at index 2.
        EXPECT_EQ(player->maxScore, leadIn ? 32 : 30);
        EXPECT_EQ(tower()->GetCountBits(), leadIn ? 32 : 30);
        EXPECT_EQ(tower()->indexBit, leadIn ? 0 : 2);
    }
}

TEST_F(SpawnOneTowerTest, CloseNotesKeepTheirZoneAndALongerGapMovesOn)
{
    std::vector<float> times;
    float t = 3.f;
    // The first notes fall at 3.3, 3.6, 3.9, 4.7 and 5.0 s: every fourth one follows a long gap,
    // and both gap lengths stay well clear of the 0.5 s used below.
    for (int i = 0; i < 40; ++i) times.push_back(t += (i % 4 == 3 ? 0.8f : 0.3f));
    Song(times);
    StartRun(TypeGame::oneTower);
    Run(60 * 25);
    auto food = Food();
    ASSERT_EQ(food.size(), 40u);
    for (size_t i = 1; i < food.size(); ++i) {
        // Pairing food[i] with times[i] works only because all 40 notes dropped a piece, as
        // asserted above.
        float gap = times[i] - times[i - 1];
        if (gap < 0.5f) {
            EXPECT_EQ(ZoneOf(food[i].position.x), ZoneOf(food[i - 1].position.x)) << i;
        } else {
            EXPECT_NE(ZoneOf(food[i].position.x), ZoneOf(food[i - 1].position.x)) << i;
        }
        EXPECT_NE(food[i].kind, AllTypeEntity::sndwBread) << "only middle pieces";
    }
}

TEST_F(SpawnOneTowerTest, ForksOnlyBetweenTheSeventhAndTheThirtyFifthEntity)
{
    Song(Even(80, 3.f, 1.f));
    StartRun(TypeGame::oneTower);
    Run(60 * 90);
    int forks = 0;
    for (size_t i = 0; i < spawned.size(); ++i) {
        if (spawned[i].kind != AllTypeEntity::fork) continue;
        ++forks;
        // The index counts food and forks together from 0, so a fork has between 7 and 34 entities
        // before it.
        EXPECT_GT(i, 6u);
        EXPECT_LE(i, 34u);
    }
    EXPECT_GT(forks, 0);
}

TEST_F(SpawnOneTowerTest, ClearingShrinksThePiecesAwayAndTheirNotesFallAgain)
{
    Song(Even(40, 3.f, 0.4f));
    StartRun(TypeGame::oneTower);
    RunUntilDone([&] { return Alive(false).size() >= 3; }, 600);
    auto falling = Alive(false);
    // Pieces enter the list in note order, so the front one holds the lowest note, where the
    // cursor must return.
    int earliest = falling.front()->indexInBit;
    spawner->ClearFlyFood();
    EXPECT_TRUE(Logged("fly = " + std::to_string(falling.size())));
    EXPECT_EQ(tower()->indexBit, earliest);
    spawner->ClearFlyFood();
    EXPECT_TRUE(Logged("fly = 0")) << "shrinking pieces are not counted twice";
    // After 15 frames, a quarter of a second, the pieces are partly shrunk; 20 frames later they
    // are at zero.
    Run(15);
    for (BaseEntity* e : falling) {
        EXPECT_LT(e->transform()->localScale().x, 1.f);
        EXPECT_GT(e->transform()->localScale().x, 0.f) << "still on screen while it shrinks";
    }
    Run(20);
    for (BaseEntity* e : falling) EXPECT_FLOAT_EQ(e->transform()->localScale().x, 0.f);
}

TEST_F(SpawnOneTowerTest, TheRunEndsBackToTheMenu)
{
    Song(Even(12, 3.f, 0.4f));
    StartRun(TypeGame::oneTower);
    ASSERT_TRUE(RunUntilDone([&] { return !game->isPlayGame; }, 60 * 20));
    EXPECT_TRUE(tower()->GetListEntity().empty()) << "the end reset the spawner";
    EXPECT_FALSE(spawner->canSpawn);
}

TEST_F(SpawnOneTowerTest, AHardStopEndsTheRunToo)
{
    Song(Even(60, 3.f, 0.4f));
    StartRun(TypeGame::oneTower);
    RunUntilDone([&] { return Alive(false).size() >= 3; }, 600);
    // The song runs for over 31 s, so an end within these 5 s comes from the stop and not from the
    // last note.
    game->HardStopGame();
    EXPECT_TRUE(RunUntilDone([&] { return !game->isPlayGame; }, 60 * 5));
}

} // namespace
