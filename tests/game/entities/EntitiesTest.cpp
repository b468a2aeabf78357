#include "StackFixture.h"
#include "tests/support/Tolerances.h"
#include <cmath>

using engine::Vector3;

namespace {

// An arrival's song time, projected to the catch level from the frame it crossed it: a tenth
// of a millisecond, well under one frame at any rate.
constexpr double kArrivalTolerance = 1e-4;

class EntitiesTest : public StackFixture { };

TEST_F(EntitiesTest, StackCheckToleranceDependsOnWhatIsBelowAndOnTheKind)
{
    StartRun();
    struct Case {
        int countFoodInTower;
        AllTypeEntity kind;
        float dx, dy; // from the top of the stack
        bool passes;
    } cases[] = {
        {0, AllTypeEntity::sndwCheese, 40.f, 5.f, true}, // bare plate before the first catch
        {0, AllTypeEntity::sndwCheese, 41.f, 5.f, false},
        {0, AllTypeEntity::sndwCheese, -40.f, 5.f, true},
        {3, AllTypeEntity::sndwCheese, 23.f, 5.f, true}, // on food, and on the bare plate after a sandwich left
        {3, AllTypeEntity::sndwCheese, 24.f, 5.f, false},
        {0, AllTypeEntity::fork, 200.f, 5.f, true},
        {0, AllTypeEntity::fork, 201.f, 5.f, false},
        {3, AllTypeEntity::fork, 115.f, 5.f, true},
        {3, AllTypeEntity::fork, 116.f, 5.f, false},
        {3, AllTypeEntity::sndwCheese, 0.f, -10.f, false}, // a whole piece height below the top
        {3, AllTypeEntity::sndwCheese, 0.f, -9.5f, true},
    };
    Vector3 top = plate()->transform()->position();
    for (const Case& c : cases) {
        tower->countFoodInTower = c.countFoodInTower;
        Food* f = Drop(c.kind, {top.x + c.dx, top.y + c.dy, 0.f});
        EXPECT_EQ(f->CheckStackPosition(*plate()), c.passes) << c.countFoodInTower << " " << c.dx << " " << c.dy;
        engine::Object::DestroyImmediate(f->gameObject());
    }
}

TEST_F(EntitiesTest, PieceLandingNearTheCentreIsCaughtAndJoinsTheStack)
{
    StartRun();
    Food* f = Drop(AllTypeEntity::sndwCheese, {10.f, 0.f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return f->iOnTower; }, 200));
    EXPECT_TRUE(f->iTouchedTower);
    EXPECT_EQ(f->indexInTower, 1);
    EXPECT_EQ(f->underFood.get(), plate());
    EXPECT_EQ(plate()->upFood.get(), f);
    EXPECT_FALSE(f->boxCollider->enabled());
    EXPECT_EQ(tower->countFoodInTower, 1);
    EXPECT_EQ(scores, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(f->deltaXForUnderEntity, 0.f); // the first piece sits straight on the plate

    Frames(120); // it settles on the plate
    Vector3 target = plate()->transform()->position() + Vector3::up() * GP::heightPlate;
    EXPECT_NEAR(f->transform()->position().x, target.x, zs_test::kPieceSettled);
    EXPECT_NEAR(f->transform()->position().y, target.y, zs_test::kPieceSettled);

    Food* second = Catch(-5.f);
    ASSERT_TRUE(second->iOnTower);
    EXPECT_EQ(second->indexInTower, 2);
    EXPECT_GT(second->deltaXForUnderEntity, 0.f); // met the stack left of the plate: pushed right
    EXPECT_LE(second->deltaXForUnderEntity, 8.f);
}

TEST_F(EntitiesTest, PlateSlidUnderAPieceAtTheLastMomentCatchesItAtEveryFrameRate)
{
    StartRun();
    // The side push must not act on shapes older than the frame: a piece the plate has
    // just moved under is judged before it is pushed anywhere.
    for (float fps : {30.f, 60.f, 144.f, 240.f}) {
        for (float phase : {0.f, 0.3f, 0.7f}) {
            tower->countFoodInTower = 0;
            plate()->SetNewPositionPlate({0.f, 0.f, 0.f});
            Frames(2, 1.f / fps);
            Food* f = Drop(AllTypeEntity::sndwCheese, {200.f, -150.f - phase, 0.f}, 180.f);
            RunUntil([&] { return f->transform()->position().y < plate()->transform()->position().y + 14.f; }, 500,
                     1.f / fps);
            plate()->SetNewPositionPlate({200.f, 0.f, 0.f});
            ASSERT_TRUE(RunUntil([&] { return f->iTouchedTower; }, 500, 1.f / fps)) << fps;
            EXPECT_TRUE(f->iOnTower) << fps << " " << phase;
            tower->ClearAll();
            plate()->upFood = nullptr;
            engine::Object::DestroyImmediate(f->gameObject());
        }
    }
}

TEST_F(EntitiesTest, MissedPieceBouncesOffAndIsCountedOnce)
{
    StartRun();
    Food* f = Drop(AllTypeEntity::sndwCheese, {60.f, 0.f, 0.f});
    engine::Ref<engine::GameObject> go = f->gameObject();
    ASSERT_TRUE(RunUntil([&] { return f->iTouchedTower; }, 200));
    EXPECT_TRUE(f->iCalculated);
    EXPECT_FALSE(f->iOnTower);
    EXPECT_EQ(f->gameObject()->layer(), BaseEntity::kBouncedLayer);
    ASSERT_TRUE(f->rigidbody);
    EXPECT_FALSE(f->boxCollider->isTrigger);
    EXPECT_EQ(tower->countFoodInTower, 0);

    ASSERT_TRUE(RunUntil([&] { return !go; }, 600)); // thrown away, removed below the floor line
    EXPECT_EQ(Popups(), std::vector<std::string>{"FAIL"}); // once only, though it also fell past the plate
    EXPECT_EQ(scores, std::vector<bool>{false});
}

TEST_F(EntitiesTest, BouncedPieceFliesAwayFromTheStackSide)
{
    StartRun();
    Food* left = Drop(AllTypeEntity::sndwCheese, {-60.f, 0.f, 0.f});
    ASSERT_TRUE(RunUntil([&] { return left->iTouchedTower; }, 200));
    float x0 = left->transform()->position().x, y0 = left->transform()->position().y;
    Frames(30);
    // Half a second of flight counted from the frame of the touch may be off by a frame: one
    // frame's travel (1.7 units sideways, 2 down) and a little more.
    constexpr float kFrameOfSideways = 2.f;
    constexpr float kFrameOfFall = 3.f;
    EXPECT_NEAR(left->transform()->position().x - x0, -50.f, kFrameOfSideways); // 100 units/s sideways
    EXPECT_NEAR(left->transform()->position().y - y0, -60.f, kFrameOfFall); // 120 units/s down
}

TEST_F(EntitiesTest, ForkTineCostsALifeAnywhereItsBodyNever)
{
    StartRun();
    player->Resets();
    struct Case {
        float dx;
        bool tine;
        int lives;
        std::vector<bool> scores;
    } cases[] = {
        {300.f, true, 4, {false, false}}, // the tine: a life even far off-centre
        {300.f, false, 5, {}}, // the body far off: nothing but the bounce
        {50.f, false, 5, {false}}, // the body within the fork's tolerance resets the multiplier
    };
    for (const Case& c : cases) {
        player->Resets();
        scores.clear();
        Food* fork = Drop(AllTypeEntity::fork, {c.dx, -200.f, 0.f}, 0.f);
        plate()->OnTriggerEnter(c.tine ? *fork->forkCollider : *fork->boxCollider);
        EXPECT_EQ(player->currentLife, c.lives) << c.dx << c.tine;
        EXPECT_EQ(scores, c.scores) << c.dx << c.tine;
        EXPECT_TRUE(fork->iTouchedTower);
        EXPECT_FALSE(fork->iCalculated); // a fork is never a miss
        EXPECT_FALSE(fork->iOnTower);
        game->SetPauseOnGame(false, false);
        engine::Object::DestroyImmediate(fork->gameObject());
    }
}

TEST_F(EntitiesTest, OnlyTheFirstColliderToTouchIsJudged)
{
    StartRun();
    player->Resets();
    Food* fork = Drop(AllTypeEntity::fork, {300.f, -200.f, 0.f}, 0.f);
    plate()->OnTriggerEnter(*fork->boxCollider);
    plate()->OnTriggerEnter(*fork->forkCollider); // the tine comes later: ignored
    EXPECT_EQ(player->currentLife, 5);

    Food* food = Drop(AllTypeEntity::sndwCheese, {0.f, -200.f, 0.f}, 0.f);
    plate()->OnTriggerEnter(*food->boxCollider);
    plate()->OnTriggerEnter(*food->boxCollider);
    EXPECT_EQ(tower->countFoodInTower, 1);
    food->OnTriggerEnter(*plate()->boxCollider); // only the plate judges
    EXPECT_EQ(tower->countFoodInTower, 1);
}

TEST_F(EntitiesTest, FallingForkThroughTheStackTineFirstCostsALife)
{
    StartRun();
    player->Resets();
    Food* fork = Drop(AllTypeEntity::fork, {0.f, 0.f, 0.f}, 375.f);
    ASSERT_TRUE(RunUntil([&] { return fork->iTouchedTower; }, 200));
    EXPECT_EQ(player->currentLife, 4);
    EXPECT_EQ(stopWaits, 1);
    EXPECT_TRUE(game->isPause); // no continue window here to answer
    EXPECT_TRUE(Logged("TowerTochedFork"));
}

TEST_F(EntitiesTest, PiecesThatFallPastAreCountedOnceAndForksNever)
{
    StartRun();
    Food* food = Drop(AllTypeEntity::sndwCheese, {600.f, -150.f, 0.f}, 300.f);
    Food* fork = Drop(AllTypeEntity::fork, {-600.f, -150.f, 0.f}, 300.f);
    engine::Ref<engine::GameObject> a = food->gameObject(), b = fork->gameObject();
    ASSERT_TRUE(RunUntil([&] { return food->transform()->localPosition().y < GP::defaultPosV3Plate.y; }, 200));
    Frames(1);
    EXPECT_TRUE(food->iCalculated);
    EXPECT_FALSE(fork->iCalculated);
    ASSERT_TRUE(RunUntil([&] { return !a && !b; }, 200)); // both gone below the floor line
    EXPECT_EQ(Popups(), std::vector<std::string>{"FAIL"});
    EXPECT_EQ(scores, std::vector<bool>{false});
}

TEST_F(EntitiesTest, EndOfSandwichDutyRunsOnceWhicheverWayThePieceEnds)
{
    StartRun();
    struct Case {
        const char* how;
        float x;
        const char* log;
    } cases[] = {
        {"caught", 0.f, nullptr},
        {"bounced", 60.f, "BouncedOffTower -СКИДЫВАЮ "},
        {"fell past", 600.f, "пролетела полностью мимо СКИДЫВАЮ "},
    };
    for (const Case& c : cases) {
        sandwichMoves.clear();
        logs.clear();
        Food* f = Drop(AllTypeEntity::sndwBread, {c.x, -100.f, 0.f}, 300.f);
        f->entityForEndSandwich = true;
        f->countNeedScore = 6;
        engine::Ref<engine::GameObject> go = f->gameObject();
        RunUntil([&] { return !go || f->transform()->localPosition().y < -300.f; }, 300);
        Frames(3);
        EXPECT_EQ(sandwichMoves, std::vector<int>{6}) << c.how;
        if (c.log) {
            EXPECT_TRUE(Logged(c.log)) << c.how;
        }
        if (go) engine::Object::DestroyImmediate(go.get());
    }
}

TEST_F(EntitiesTest, SidePushKeepsAPieceOutOfTheStack)
{
    StartRun();
    Food* f = Drop(AllTypeEntity::sndwCheese, {30.f, GP::defaultPosV3Plate.y, 0.f}, 0.f);
    f->iTouchedTower = true; // neither falls nor is judged: only the side push acts
    Frames(1); // first frame: no cast direction yet
    EXPECT_FLOAT_EQ(f->transform()->position().x, 30.f);
    EXPECT_FLOAT_EQ(f->lastFactor, -1.f); // right of the plate: the next cast runs leftwards
    Frames(2);
    // The cast box (half size 1) met the plate's side at x 40 + 1, found by a cast in floats.
    constexpr float kCastStop = 0.01f;
    EXPECT_NEAR(f->transform()->position().x, EntityPrefabs::kPlateWidth * 0.5f + 1.f, kCastStop);
}

TEST_F(EntitiesTest, PauseFreezesFallingAndBouncingPieces)
{
    StartRun();
    Food* falling = Drop(AllTypeEntity::sndwCheese, {300.f, 0.f, 0.f});
    Food* bouncing = Drop(AllTypeEntity::sndwCheese, {60.f, -150.f, 0.f}, 300.f);
    ASSERT_TRUE(RunUntil([&] { return bouncing->iTouchedTower; }, 100));
    Frames(5);
    falling->SetPause(true);
    bouncing->SetPause(true);
    Vector3 a = falling->transform()->position(), b = bouncing->transform()->position();
    Frames(30);
    EXPECT_EQ(falling->transform()->position(), a);
    EXPECT_EQ(bouncing->transform()->position(), b);
    falling->SetPause(false);
    bouncing->SetPause(false);
    Frames(12);
    EXPECT_LT(falling->transform()->position().y, a.y);
    EXPECT_LT(bouncing->transform()->position().y, b.y);
}

TEST_F(EntitiesTest, LookAndCollidersFollowTheKind)
{
    Food* fork = Drop(AllTypeEntity::fork, {});
    EXPECT_TRUE(fork->forkCollider->gameObject()->activeSelf());
    EXPECT_EQ(fork->boxCollider->transform()->localPosition(), (Vector3{0.f, 40.7f, 0.f}));
    EXPECT_EQ(fork->boxCollider->transform()->localScale(), (Vector3{17.41352f, 112.3179f, 19.52246f}));
    Food* food = Drop(AllTypeEntity::sndwCheese, {});
    EXPECT_FALSE(food->forkCollider->gameObject()->activeSelf());
    EXPECT_EQ(food->boxCollider->transform()->localScale(), (Vector3{46.56f, 5.9f, 46.56f}));
    EXPECT_EQ(food->typeEntity, AllTypeEntity::sndwCheese);
    ASSERT_NE(food->viewEntity, nullptr);
    EXPECT_EQ(food->viewEntity->transform()->parent(), food->view);
    EXPECT_EQ(food->viewEntity->transform()->localScale(), Vector3::one());
    auto* mesh = food->viewEntity->GetComponentInChildren<engine::MeshRenderer>();
    EXPECT_EQ(mesh->gameObject()->layer(), BaseEntity::kModelLayer);
    EXPECT_EQ(mesh->shadowCastingMode(), engine::ShadowCastingMode::Off);

    helper->listAllView.front().scaleInView = 0.1f; // too small to mean anything: the model's own scale
    Food* bread = Drop(AllTypeEntity::sndwBread, {});
    EXPECT_EQ(bread->viewEntity->transform()->localScale(), (Vector3{2.f, 2.f, 2.f}));

    logs.clear();
    Food* none = Drop(AllTypeEntity::sushiTuna, {}); // no view record: built without a model
    EXPECT_EQ(none->viewEntity, nullptr);
    EXPECT_TRUE(Logged("GetViewModelByType not fount"));
}

TEST_F(EntitiesTest, RandomMiddleKindNeverRepeatsTheLastOne)
{
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(BaseEntity::GetRandomTypeEntity(AllTypeEntity::sndwCheese), AllTypeEntity::sndwCheese);
    helper->currentFoodInfoInTypeTheme.midlleListTypeEntity = {AllTypeEntity::sndwCheese};
    EXPECT_EQ(BaseEntity::GetRandomTypeEntity(AllTypeEntity::sndwCheese), AllTypeEntity::sndwCheese);
    helper->currentFoodInfoInTypeTheme.midlleListTypeEntity.clear();
    EXPECT_EQ(BaseEntity::GetRandomTypeEntity(AllTypeEntity::sndwBread), AllTypeEntity::sndwBread);
    EXPECT_TRUE(Logged("no middle pieces"));
}

TEST_F(EntitiesTest, ArrivalAtTheCatchLevelIsInterpolatedWithinTheFrame)
{
    for (float fps : {30.f, 60.f, 144.f}) {
        ArrivalLog::Clear();
        // 200 units above the catch level at the moment of its spawn: due 1 s later.
        double spawn = engine::Time::timeAsDouble();
        Food* f = Drop(AllTypeEntity::sndwCheese, {500.f, ArrivalLog::kCatchLevelY + 200.f, 0.f});
        f->timeSpawn = static_cast<float>(spawn);
        f->indexInBit = 3;
        engine::Ref<engine::GameObject> go = f->gameObject();
        RunUntil([&] { return !ArrivalLog::entries().empty(); }, 1000, 1.f / fps);
        ASSERT_EQ(ArrivalLog::entries().size(), 1u) << fps;
        EXPECT_EQ(ArrivalLog::entries()[0].indexInBit, 3);
        EXPECT_NEAR(ArrivalLog::entries()[0].songTime, spawn + 1.0, kArrivalTolerance) << fps;
        auto summary = ArrivalLog::Errors([&](int) { return spawn + 1.0; });
        EXPECT_LT(summary.maxMs, 0.1) << fps;
        engine::Object::DestroyImmediate(go.get());
    }
}

// The arrival figures only count a running clock: a piece that crosses the catch level
// while the song's clock stands still, or after it ran back under a held piece (the
// rewind of a resume), is left out instead of being timed against it.
TEST_F(EntitiesTest, ACrossingUnderAStoppedOrRewoundClockIsLeftOut)
{
    enum class Clock { stopped, rewound };
    for (Clock c : {Clock::stopped, Clock::rewound}) {
        SCOPED_TRACE(c == Clock::stopped ? "stopped" : "rewound");
        ArrivalLog::Clear();
        double offset = 0.0, stoppedAt = engine::Time::timeAsDouble();
        ArrivalLog::SetClock([&] { return c == Clock::stopped ? stoppedAt : engine::Time::timeAsDouble() + offset; });
        Food* f = Drop(AllTypeEntity::sndwCheese, {500.f, ArrivalLog::kCatchLevelY + 20.f, 0.f});
        f->timeSpawn = static_cast<float>(ArrivalLog::Now());
        engine::Ref<engine::GameObject> go = f->gameObject();
        if (c == Clock::rewound) {
            Frames(3); // falling on a running clock, still above the level
            f->SetPause(true);
            Frames(30);
            offset = -2.0;
            f->SetPause(false);
        }
        ASSERT_GT(f->transform()->localPosition().y, ArrivalLog::kCatchLevelY);
        RunUntil([&] { return f->transform()->localPosition().y < ArrivalLog::kCatchLevelY - 20.f; }, 200);
        EXPECT_TRUE(ArrivalLog::entries().empty());
        EXPECT_EQ(ArrivalLog::Errors([](int) { return 0.0; }).count, 0);
        engine::Object::DestroyImmediate(go.get());
    }
    ArrivalLog::SetClock([] { return engine::Time::timeAsDouble(); });
}

TEST_F(EntitiesTest, PieceCaughtAboveTheCatchLevelGetsItsProjectedArrival)
{
    StartRun();
    for (int i = 0; i < 6; ++i) Catch(); // the stack's top is now above the catch level
    ArrivalLog::Clear();
    double spawn = engine::Time::timeAsDouble();
    Food* f = Drop(AllTypeEntity::sndwCheese,
                   {plate()->transform()->position().x, ArrivalLog::kCatchLevelY + 150.f, 0.f}, 300.f);
    f->timeSpawn = static_cast<float>(spawn);
    ASSERT_TRUE(RunUntil([&] { return f->iOnTower; }, 200));
    ASSERT_EQ(ArrivalLog::entries().size(), 1u);
    EXPECT_NEAR(ArrivalLog::entries()[0].songTime, spawn + 0.5, kArrivalTolerance);
}

} // namespace
