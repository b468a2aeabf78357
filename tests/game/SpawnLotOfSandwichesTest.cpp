#include "SpawnFixture.h"
#include "game/spawn/SpawnZones.h"
#include "tests/support/Tolerances.h"
#include <cmath>
#include <set>

namespace {

class SpawnLotOfSandwichesTest : public SpawnFixture {
protected:
    SpawnerLotOfSandwiches* lot() const { return Strategy<SpawnerLotOfSandwiches>(); }
    // The end of the run is reported once: a run made to play on afterwards is left alone.
    void ExpectTheEndReportedOnce()
    {
        game->isPlayGame = true;
        Run(30);
        EXPECT_TRUE(game->isPlayGame) << "the end was reported again";
    }
};

TEST_F(SpawnLotOfSandwichesTest, UnreachableNotesAreSkippedAndDoNotCount)
{
    // The first three notes come too early to be reached from the spawn height, and the
    // song starts without a lead-in (the plain rule).
    std::vector<float> times{0.1f, 0.3f, 0.5f};
    for (float t : Even(40, 3.f, 0.4f)) times.push_back(t);
    Song(times);
    sound->leadInForEarlyNotes = false;
    StartRun();
    EXPECT_EQ(lot()->firstReachableNote, 3);
    EXPECT_EQ(lot()->GetCountBits(), 40);
    EXPECT_EQ(player->maxScore, 40);
    EXPECT_EQ(lot()->plan.StackCount(), 6);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lot()->plan.listTypeEntitiesForSpawn[static_cast<size_t>(i)], AllTypeEntity::none);
    Run(60 * 25);
    auto food = Food();
    ASSERT_EQ(food.size(), 40u) << "every reachable note dropped its piece";
    for (size_t i = 0; i < food.size(); ++i) EXPECT_EQ(food[i].note, static_cast<int>(i) + 3);
}

// Each piece drops in the first frame after its spawn time, and with the beat setting
// it starts lower by what it would have fallen since, so it meets the catch level on
// its note whatever the frame rate.
TEST_F(SpawnLotOfSandwichesTest, PiecesReachTheCatchLevelOnTheirNotes)
{
    struct Case {
        float fps;
        bool onBeat;
        double maxErrorMs;
    };
    for (Case c : {Case{30, true, 1.0}, Case{60, true, 1.0}, Case{144, true, 1.0}, Case{30, false, 1000.0 / 30 + 1}}) {
        SCOPED_TRACE(std::to_string(c.fps) + (c.onBeat ? " on beat" : " plain"));
        TearDown();
        SetUp();
        // Uneven notes, some closer than a frame at 30 per second.
        std::vector<float> times;
        float t = 3.f;
        for (int i = 0; i < 60; ++i)
            times.push_back(t += (i % 5 == 0 ? 0.61f : 0.013f + 0.07f * static_cast<float>(i % 3)));
        Song(times);
        spawner->placeLateSpawnOnBeat = c.onBeat;
        StartRun();
        float dt = 1.f / c.fps;
        Run(static_cast<int>((times.back() + 4.f) * c.fps), dt);

        for (const auto& s : Food()) {
            float late = s.timeSpawn - sound->GetListTimeAppearForSpawnEntity(s.note);
            EXPECT_GT(late, 0.f);
            float expectedY =
                SpawnerController::spawnYEntity - (c.onBeat ? sound->GetSpeedBySpeedBit(s.note) * late : 0.f);
            EXPECT_NEAR(s.position.y, expectedY, zs_test::kFloatLarge) << s.note;
        }
        auto errors =
            ArrivalLog::Errors([&](int note) { return static_cast<double>(times[static_cast<size_t>(note)]); });
        EXPECT_EQ(errors.count, static_cast<int>(Food().size()));
        EXPECT_GT(errors.count, 40);
        EXPECT_LT(errors.maxMs, c.maxErrorMs);
        if (!c.onBeat) {
            EXPECT_GT(errors.maxMs, 1.0) << "the plain rule arrives late";
        }
    }
}

// Notes from 0 s on, earlier than any piece can fall: with the lead-in the song starts after
// just enough silence and every note gets its piece on its beat, the first one at 0 s; with
// the plain rule the early notes are skipped.
TEST_F(SpawnLotOfSandwichesTest, ALeadInGivesTheEarliestNotesTheirPiecesOnTheBeat)
{
    const std::vector<float> times = {0.f, 0.4f, 1.1f, 3.f, 3.6f, 4.2f};
    for (bool leadIn : {true, false}) {
        SCOPED_TRACE(leadIn ? "lead-in" : "plain rule");
        TearDown();
        SetUp();
        Song(times);
        sound->leadInForEarlyNotes = leadIn;
        StartRun();
        sound->audioSource->Stop();
        sound->StartCoroutine(sound->IEnumPlayLevelFirst());
        const float earliest = *std::min_element(sound->GetListTimeAppearForSpawnEntity().begin(),
                                                 sound->GetListTimeAppearForSpawnEntity().end());
        ASSERT_LT(earliest, -1.f) << "the first note must be too early to fall to";
        EXPECT_FLOAT_EQ(sound->GetLeadIn(), leadIn ? -earliest : 0.f);
        Run(1);
        constexpr float kFirstFrame = 0.02f; // the clock is read after one frame (1/60 s) of play
        EXPECT_NEAR(sound->GetTimeClip(), leadIn ? earliest : 0.f, kFirstFrame) << "the clock starts before the song";
        Run(static_cast<int>((times.back() + 4.f - earliest) * 60));

        auto errors =
            ArrivalLog::Errors([&](int note) { return static_cast<double>(times[static_cast<size_t>(note)]); });
        std::vector<int> reached;
        for (const auto& f : Food()) reached.push_back(f.note);
        if (leadIn) {
            EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 4, 5}));
            EXPECT_EQ(errors.count, 6);
            EXPECT_LT(errors.maxMs, 1.0);
        } else {
            EXPECT_EQ(std::count(reached.begin(), reached.end(), 0), 0) << "a note at 0 s cannot be reached";
            EXPECT_LT(reached.size(), times.size());
        }
    }
}

// Late notes drop in note order: by the plain rule one a frame, on the beat each one in the
// first frame after its spawn time.
TEST_F(SpawnLotOfSandwichesTest, DueNotesDropInNoteOrderOneAFrameOnlyByThePlainRule)
{
    const float dt = 1.f / 60.f;
    for (bool onBeat : {false, true}) {
        SCOPED_TRACE(onBeat ? "on beat" : "plain rule");
        TearDown();
        SetUp();
        Song(Even(40, 3.f, 0.001f)); // after the first note, two or three notes a frame
        spawner->placeLateSpawnOnBeat = onBeat;
        StartRun();
        Run(6 * 60, dt);
        auto food = Food();
        ASSERT_EQ(food.size(), 40u);
        for (size_t i = 1; i < food.size(); ++i) {
            EXPECT_EQ(food[i].note, food[i - 1].note + 1);
            if (!onBeat) {
                EXPECT_GT(food[i].timeSpawn, food[i - 1].timeSpawn) << "one a frame";
            }
        }
        for (const auto& f : food) {
            if (onBeat) {
                EXPECT_LT(f.timeSpawn - sound->GetListTimeAppearForSpawnEntity(f.note), dt * 1.01f) << f.note;
            }
        }
    }
}

// Notes closer than a frame: each piece of a frame is lowered by its own lateness, so none
// starts below the catch level and every one is timed on its note.
TEST_F(SpawnLotOfSandwichesTest, NotesCloserThanAFrameAllArriveOnTheirNotes)
{
    const std::vector<float> times = Even(48, 3.f, 0.02f);
    Song(times);
    StartRun();
    const float dt = 1.f / 30.f;
    Run(static_cast<int>((times.back() + 4.f) / dt), dt);

    ASSERT_EQ(Food().size(), times.size());
    for (const auto& s : Food()) EXPECT_GT(s.position.y, ArrivalLog::kCatchLevelY) << s.note;
    auto errors = ArrivalLog::Errors([&](int note) { return static_cast<double>(times[static_cast<size_t>(note)]); });
    EXPECT_EQ(errors.count, static_cast<int>(times.size())) << "every piece is timed";
    EXPECT_LT(errors.maxMs, 1.0);
}

TEST_F(SpawnLotOfSandwichesTest, StacksCloseOnTheirTopPieceWithTheirPieceCount)
{
    Song(Even(300, 3.f, 0.25f));
    StartRun();
    Run(60 * 85);
    const auto& plan = lot()->plan;
    int g = lot()->firstReachableNote;
    std::set<int> closing;
    for (int s = 0; s < plan.StackCount(); ++s) {
        g += plan.listSizeSandwichs[static_cast<size_t>(s)];
        closing.insert(g - 1);
    }
    int closed = 0;
    for (const auto& s : Food()) {
        EXPECT_EQ(s.closes, closing.count(s.note) == 1) << s.note;
        if (!s.closes) continue;
        ++closed;
        int stack = static_cast<int>(std::distance(closing.begin(), closing.find(s.note)));
        EXPECT_EQ(s.countNeedScore, plan.listSizeSandwichs[static_cast<size_t>(stack)] -
                                        plan.listSizeNoneSandwichs[static_cast<size_t>(stack)]);
        EXPECT_EQ(s.kind, AllTypeEntity::sndwCheese);
    }
    EXPECT_EQ(closed, 16);
    EXPECT_EQ(lot()->indexSizeListSandwichs, 15) << "the last stack stays current";
}

// Three quick notes after a long pause: a new place, then two steps of 8 in one direction;
// at the edge of the play width a piece repeats the x and the line turns.
TEST_F(SpawnLotOfSandwichesTest, QuickNotesLineUpAndTurnAtTheEdge)
{
    Song({3.f, 4.5f, 4.7f, 4.9f});
    StartRun();
    auto* s = lot();
    float border = SpawnerController::borderHorizontalEntity;
    s->indexBit = 1;
    V3 first = s->GetRandomPosition();
    int zone = s->lastZoneSpawn;
    auto range = SpawnZones::ZoneRange(zone, border, SpawnerController::widthZone, 0.f);
    EXPECT_GE(first.x, range.x);
    EXPECT_LE(first.x, range.y);
    s->lastPositionSpawn = first;
    int dir = s->lastFactor;
    for (int i = 2; i <= 3; ++i) {
        s->indexBit = i;
        V3 next = s->GetRandomPosition();
        EXPECT_FLOAT_EQ(next.x, s->lastPositionSpawn.x + 8.f * static_cast<float>(dir));
        s->lastPositionSpawn = next;
    }
    EXPECT_EQ(s->countInLine, 2);

    s->lastPositionSpawn = {border - 3.f, SpawnerController::spawnYEntity, 0.f};
    s->lastFactor = 1;
    s->indexBit = 3;
    V3 atEdge = s->GetRandomPosition();
    EXPECT_FLOAT_EQ(atEdge.x, border - 3.f);
    EXPECT_EQ(s->lastFactor, -1);
}

TEST_F(SpawnLotOfSandwichesTest, ForksOnlyDropWhileFoodFallsAwayFromItAndNotBeforeANote)
{
    Song(Even(120, 3.f, 0.55f));
    StartRun();
    int total = 120;
    int forks = 0;
    auto& list = spawner->spawnerStrategy->GetListEntity();
    for (int frame = 0; frame < 60 * 75; ++frame) {
        size_t before = list.size();
        Run(1);
        for (size_t i = before; i < list.size(); ++i) {
            BaseEntity* e = list[i].get();
            if (!e || !e->isFork()) continue;
            ++forks;
            SCOPED_TRACE("fork at entity " + std::to_string(i));
            EXPECT_GT(static_cast<int>(i), GP::offsetForkOnStart);
            EXPECT_LT(static_cast<int>(i), total - GP::offsetForkOnEnd);
            EXPECT_FLOAT_EQ(e->speedFalling, 375.f);
            EXPECT_FLOAT_EQ(e->transform()->localPosition().y, SpawnerController::spawnYEntity);
            if (e->indexInBit < total) {
                constexpr float kSpawnClock = 1e-4f; // spawn times are float seconds of the song clock
                EXPECT_GE(sound->GetListTimeAppearForSpawnEntity(e->indexInBit) - e->timeSpawn, 0.3f - kSpawnClock);
            }
            int falling = 0;
            for (size_t j = 0; j < i; ++j) {
                BaseEntity* f = list[j].get();
                if (!f || f->isFork() || f->iOnTower || f->iTouchedTower) continue;
                ++falling;
                EXPECT_GE(std::fabs(f->transform()->position().x - e->transform()->position().x), 50.f);
            }
            EXPECT_GT(falling, 0);
        }
    }
    EXPECT_GT(forks, 5) << "forks do drop in a long run";
}

TEST_F(SpawnLotOfSandwichesTest, TheForkTestRefusesWithoutFallingFoodAndRightBeforeANote)
{
    Song(Even(40, 3.f, 0.5f));
    StartRun();
    auto* s = lot();
    s->offSetWithoutFood = 0.f; // no piece is ever too close
    auto lead = [&] { return sound->GetListTimeAppearForSpawnEntity(s->indexBit) - sound->GetTimeClip(); };
    EXPECT_FALSE(s->TrySpawnBadFood()) << "nothing falls yet";
    ASSERT_TRUE(RunUntilDone([&] { return !Alive(false).empty() && lead() > 0.35f; }, 600));
    EXPECT_TRUE(s->TrySpawnBadFood());
    ASSERT_TRUE(RunUntilDone([&] { return lead() < 0.29f; }, 60));
    EXPECT_FALSE(s->TrySpawnBadFood()) << "the next piece is about to drop";

    s->offSetWithoutFood = 2.f * SpawnerController::borderHorizontalEntity + 1.f;
    ASSERT_TRUE(RunUntilDone([&] { return lead() > 0.35f; }, 60));
    EXPECT_FALSE(s->TrySpawnBadFood()) << "every x is too close to falling food";
}

TEST_F(SpawnLotOfSandwichesTest, AHardStopRemovesTheFoodAndEndsTheRunAtOnce)
{
    Song(Even(100, 3.f, 0.3f));
    StartRun();
    RunUntilDone([&] { return Alive(false).size() >= 3; }, 2000);
    game->HardStopGame();
    Run(2);
    EXPECT_TRUE(Alive(false).empty());
    EXPECT_TRUE(lot()->bitEnd);
    EXPECT_TRUE(lot()->oneExit);
    EXPECT_FALSE(game->isPlayGame);
    ExpectTheEndReportedOnce();
}

TEST_F(SpawnLotOfSandwichesTest, TheSongsEndIsReportedOnceNothingIsInTheAir)
{
    Song(Even(40, 3.f, 0.4f));
    StartRun();
    RunUntilDone([&] { return lot()->bitEnd; }, 60 * 30);
    EXPECT_TRUE(game->isPlayGame) << "the last pieces are still falling";
    RunUntilDone([&] { return !game->isPlayGame; }, 60 * 10);
    EXPECT_TRUE(Alive(false).empty());
    ExpectTheEndReportedOnce();
}

// A continue takes away what is in the air; those notes fall again, in order, without
// repeating a piece that already landed, a fork in the air notwithstanding.
TEST_F(SpawnLotOfSandwichesTest, AfterAContinueTheRemovedNotesFallAgainInOrder)
{
    Song(Even(120, 3.f, 0.55f));
    StartRun();
    RunUntilDone([&] { return !Alive(true).empty() && Alive(false).size() >= 2; }, 60 * 60);
    ASSERT_FALSE(Alive(true).empty()) << "a fork is in the air";
    std::vector<int> falling;
    for (BaseEntity* e : Alive(false))
        if (!e->iCalculated) falling.push_back(e->indexInBit);
    std::sort(falling.begin(), falling.end());
    int resumeAt = falling.front();
    int lastProcessed = lot()->indexBit;

    game->SetPauseOnGame(true, true);
    spawner->ClearFlyFood();
    EXPECT_EQ(lot()->indexBit, resumeAt);
    game->SetPauseOnGame(false, true); // the song rewinds 2 seconds
    size_t from = spawned.size();
    Run(60 * 8);
    std::vector<int> again, planned;
    for (size_t i = from; i < spawned.size(); ++i)
        if (spawned[i].kind != AllTypeEntity::fork) again.push_back(spawned[i].note);
    for (int n = resumeAt; planned.size() < again.size(); ++n)
        if (lot()->plan.listTypeEntitiesForSpawn[static_cast<size_t>(n)] != AllTypeEntity::none) planned.push_back(n);
    EXPECT_GE(again.back(), lastProcessed);
    EXPECT_EQ(again, planned);
}

// The continue's clearing and the resume's 2 s rewind in one frame, with a piece about to
// arrive: the piece taken away must not fall on against the rewound clock, and every piece
// timed, before and after, arrives on its note.
TEST_F(SpawnLotOfSandwichesTest, AfterAContinueEveryPieceArrivesOnItsNote)
{
    const std::vector<float> times = Even(120, 3.f, 0.55f);
    Song(times);
    StartRun();
    auto aboutToArrive = [&] {
        for (BaseEntity* e : Alive(false)) {
            float y = e->transform()->localPosition().y;
            if (y > ArrivalLog::kCatchLevelY && y - e->speedFalling / 60.f < ArrivalLog::kCatchLevelY) return true;
        }
        return false;
    };
    Run(60 * 4);
    ASSERT_TRUE(RunUntilDone(aboutToArrive, 60 * 60));
    const size_t timedBefore = ArrivalLog::entries().size();

    game->SetPauseOnGame(true, true);
    spawner->ClearFlyFood();
    game->SetPauseOnGame(false, true); // the song rewinds 2 seconds
    Run(60 * 8);
    auto errors = ArrivalLog::Errors([&](int note) { return static_cast<double>(times[static_cast<size_t>(note)]); });
    EXPECT_GT(errors.count, static_cast<int>(timedBefore) + 5);
    EXPECT_LT(errors.maxMs, 1.0);
}

TEST_F(SpawnLotOfSandwichesTest, TestSwitchDropsOnlyForksAfterTheFirstStack)
{
    GP::testOneSanswich = true;
    Song(Even(60, 3.f, 0.3f));
    StartRun();
    Run(60 * 40);
    EXPECT_TRUE(spawner->debugTestOneSandwich);
    int firstStack = lot()->plan.listSizeSandwichs[0];
    auto food = Food();
    ASSERT_EQ(static_cast<int>(food.size()), firstStack);
    EXPECT_FALSE(food.back().closes) << "no sandwich move in the test mode";
    EXPECT_GT(spawned.size(), food.size());
    EXPECT_TRUE(game->isPlayGame) << "the test mode does not end by itself";
}

} // namespace
