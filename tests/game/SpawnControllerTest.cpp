/*
 * Checks the spawner from its geometry to its runs. Spawn height and fall distance are static
 * values that follow the camera's field of view, so the tests read them through the class. Runs go
 * through the fixture: a song is set, a run started and frames stepped until enough pieces are
 * out, and then the run is paused, reset or replaced. The last test samples the random spins.
 */
#include "SpawnFixture.h"
#include "game/play/CameraController.h"
#include "game/screens/GUIStartModal.h"
#include "tests/support/Tolerances.h"
#include <cmath>

namespace {

using SpawnControllerTest = SpawnFixture;

TEST_F(SpawnControllerTest, SpawnHeightAndFallDistanceFollowTheFieldOfView)
{
    auto* marker = engine::GameObject::Create("test")->transform();
    marker->SetPosition({5.f, 0.f, 7.f});
    spawner->test = marker;
    spawner->SetSpawnYEntity(44.f);
    // Half of the 44 degree view is 22: its tangent is about 0.404, times 550 is 222.2, plus 20
    // gives a height of about 242.2. The fall distance is then 242.2 + 215 - 20 = 437.2.
    float expected = std::tan(22.f * 3.14159265f / 180.f) * 550.f + 20.f;
    EXPECT_NEAR(SpawnerController::spawnYEntity, expected, zs_test::kFloatLarge);
    EXPECT_NEAR(SpawnerController::distanceForPlate, expected + 215.f - 20.f, zs_test::kFloatLarge);
    EXPECT_EQ(marker->position(), (V3{5.f, SpawnerController::spawnYEntity, 7.f}));
    EXPECT_FLOAT_EQ(SpawnerController::borderHorizontalEntity, 73.625f) << "9:16 play width at start";
    EXPECT_FLOAT_EQ(SpawnerController::widthZone, 73.625f * 2.f / 3.f);
}

TEST_F(SpawnControllerTest, AFieldOfViewChangeMovesTheSpawnHeightAtOnce)
{
    auto* go = engine::GameObject::Create("CameraController");
    // Kept inactive while the camera is assigned, so the component does not become active without
    // one.
    go->SetActive(false);
    auto* cameras = go->AddComponent<CameraController>();
    cameras->CameraMain = engine::Camera::main();
    go->SetActive(true);
    auto* second = engine::GameObject::Create("Spawner2")->AddComponent<SpawnerController>();
    Frames(1); // starts: subscribes to the field of view
    float before = SpawnerController::spawnYEntity;
    // 432 by 960 is 9:20, narrower than 9:16; the field of view must grow with it, which raises
    // the spawn height.
    engine::Screen::SetSize(432, 960);
    Frames(1);
    EXPECT_GT(SpawnerController::spawnYEntity, before);
    float fov = cameras->GetCameraSize();
    EXPECT_NEAR(SpawnerController::spawnYEntity, std::tan(fov * 0.5f * 3.14159265f / 180.f) * 550.f + 20.f,
                zs_test::kFloatLarge);
    engine::Object::Destroy(second->gameObject());
}

TEST_F(SpawnControllerTest, PauseAndTheStartPromptHoldTheStrategy)
{
    Song(Even(40, 3.f, 0.4f));
    auto* prompt = engine::GameObject::Create("Start")->AddComponent<GUIStartModal>();
    StartRun();
    RunUntilDone([&] { return spawned.size() >= 2; }, 600);
    auto* s = Strategy<SpawnerLotOfSandwiches>();
    struct Hold {
        const char* name;
        std::function<void(bool)> set;
    };
    for (const Hold& hold : {Hold{"pause", [&](bool on) { game->SetPauseOnGame(on, false); }},
                             Hold{"prompt", [&](bool on) { prompt->isFingerShow = on; }}}) {
        SCOPED_TRACE(hold.name);
        hold.set(true);
        // Index, fork timer and spawn count are noted after the hold begins, so a later change can
        // only come from a strategy that ran on.
        int index = s->indexBit;
        float forkTimer = s->currentTimeToSpawnFork;
        size_t count = spawned.size();
        Run(120);
        EXPECT_EQ(s->indexBit, index);
        EXPECT_FLOAT_EQ(s->currentTimeToSpawnFork, forkTimer);
        EXPECT_EQ(spawned.size(), count);
        hold.set(false);
        Run(60);
        // Moving on after release shows that the hold stopped the strategy, not the end of the
        // song.
        EXPECT_GT(s->indexBit, index);
    }
}

TEST_F(SpawnControllerTest, PauseReachesEveryEntityAndIsHarmlessBeforeTheFirstRun)
{
    // No run has started, so there is no strategy yet and the pause must cope with its absence.
    game->SetPauseOnGame(true, true);
    game->SetPauseOnGame(false, true);
    EXPECT_EQ(spawner->spawnerStrategy, nullptr);
    Song(Even(40, 3.f, 0.4f));
    StartRun();
    RunUntilDone([&] { return spawned.size() >= 3; }, 600);
    game->SetPauseOnGame(true, false);
    for (BaseEntity* e : Alive(false)) EXPECT_TRUE(e->isPause);
    V3 where = Alive(false).front()->transform()->position();
    Run(30);
    EXPECT_EQ(Alive(false).front()->transform()->position(), where) << "a paused piece stands still";
    game->SetPauseOnGame(false, false);
    for (BaseEntity* e : Alive(false)) EXPECT_FALSE(e->isPause);
}

TEST_F(SpawnControllerTest, EveryRunGetsANewStrategyAndAResetClearsIt)
{
    Song(Even(40, 3.f, 0.4f));
    StartRun();
    SpawnerStrategy* first = spawner->spawnerStrategy.get();
    EXPECT_TRUE(spawner->canSpawn);
    RunUntilDone([&] { return spawned.size() >= 3; }, 600);
    spawner->Resets();
    EXPECT_FALSE(spawner->canSpawn);
    Frames(1);
    EXPECT_TRUE(Alive(false).empty());
    sound->audioSource->Stop();
    StartRun(TypeGame::oneTower);
    EXPECT_NE(Strategy<SpawnerOneTower>(), nullptr);
    EXPECT_NE(spawner->spawnerStrategy.get(), first);
}

TEST_F(SpawnControllerTest, AnUnknownGameTypeIsReported)
{
    Song(Even(10, 3.f, 0.4f));
    // The cast makes a value with no strategy behind it. The spawner must log it and stay idle
    // rather than start.
    game->SetNewTypeGame(static_cast<TypeGame>(7));
    spawner->StartFromController();
    EXPECT_TRUE(Logged("unknown game type 7"));
    EXPECT_EQ(spawner->spawnerStrategy, nullptr);
    EXPECT_FALSE(spawner->canSpawn);
}

TEST_F(SpawnControllerTest, SpinsStayInTheirRanges)
{
    int forkLo = 1000, forkHi = -1;
    float foodLo = 1000.f, foodHi = -1.f;
    // Enough draws to reach the ends: if they are even, about 4000 * 0.1 / 40 = 10 fall within 0.1
    // of each food bound, and each of the 60 whole fork angles comes up about 67 times.
    for (int i = 0; i < 4000; ++i) {
        V3 fork = SpawnerController::GetRandomEulerAnglesByTypeEntity(AllTypeEntity::fork);
        EXPECT_EQ(fork.x, 0.f);
        EXPECT_EQ(fork.z, 0.f);
        EXPECT_EQ(fork.y, std::floor(fork.y));
        forkLo = std::min(forkLo, static_cast<int>(fork.y));
        forkHi = std::max(forkHi, static_cast<int>(fork.y));
        V3 food = SpawnerController::GetRandomEulerAnglesByTypeEntity(AllTypeEntity::sndwSalad);
        foodLo = std::min(foodLo, food.y);
        foodHi = std::max(foodHi, food.y);
    }
    EXPECT_EQ(forkLo, 150);
    EXPECT_EQ(forkHi, 209) << "never 210";
    // The theme gives its bounds the other way round (200, 160).
    EXPECT_GE(foodLo, 160.f);
    EXPECT_LE(foodHi, 200.f);
    EXPECT_LT(foodLo, 160.1f);
    EXPECT_GT(foodHi, 199.9f);
}

} // namespace
