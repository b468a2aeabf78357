#pragma once
#include "game/core/GP.h"
#include "game/spawn/SandwichPlan.h"
#include "game/spawn/SpawnerStrategyBase.h"

// The main game type: the notes are planned as sandwiches (bottom, middles, top) and
// each note's piece drops when its spawn time has passed; fast passages form lines,
// new stacks start in another zone, forks drop where no food falls.
class SpawnerLotOfSandwiches : public SpawnerStrategyBase {
public:
    void DoOnUpdate() override;
    void Resets() override;
    void Setup() override;
    void ClearFlyFood() override;
    int GetCountBits() override;
    void MoveSandwiches(int needFood) override;

    // Building the plan from the song's notes.
    void SetRandomListEntityForSpawn();
    bool TrySpawnBadFood() { return SpawnerStrategyBase::TrySpawnBadFood(GP::timeEnergyOnTrack); }
    BaseEntity* SpawnEntity(AllTypeEntity kind);
    engine::Vector3 GetRandomPosition();
    int GetIndexZoneByPosition(float x) const;
    // The x range of another zone than the last one.
    engine::Vector2 GetBorderForRandomZone(int hardZone, float hardAdd);
    void CheckEndGame(int needFood);

    AllTypeEntity lastSpawnTypeEntity = AllTypeEntity::none;
    int32_t lastZoneSpawn = -1;
    engine::Vector3 lastPositionSpawn;
    int32_t countInLine = 0;
    float deltaXforLast = 8.f;
    int32_t lastFactor = 1;
    bool oneExit = false;
    int32_t factorForMoveSandwich = 0;
    int32_t indexSizeListSandwichs = 0;
    int32_t lastFactorForMoveSandwich = 0;
    bool selectOtherSpawnZone = false;

    // listTypeEntitiesForSpawn, listSizeSandwichs and listSizeNoneSandwichs.
    SandwichPlan plan;
    // The first note whose piece can still be reached (the notes before it are marked).
    int firstReachableNote = 0;

private:
    void ProcessNote();
    void NewReferencePosition();
    void CountStackNote();
    void DropForkIfDue();
    void TestModeFrame();
    bool SomethingInTheAir() const;
    engine::Vector3 ContinueLine();
    engine::Vector3 RandomPointInOtherZone();
};
