/*
 * Drops a random piece for each reachable note and keeps no plan, so where a piece falls depends
 * on the gap before it: a short gap stays in the last zone, a longer one moves to another.
 * DoOnUpdate drops the due notes, then perhaps a fork, and ends the run once the notes are over
 * and nothing is left that has not touched the tower. ClearFlyFood sends falling pieces away and
 * rolls their notes back to fall again.
 */
#include "game/spawn/SpawnerOneTower.h"
#include "engine/log/Debug.h"
#include "engine/scene/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GP.h"
#include "game/entities/BaseEntity.h"
#include "game/entities/TowerController.h"
#include "game/run/MainLogic.h"
#include "game/spawn/SpawnZones.h"
#include "game/spawn/SpawnerController.h"

using engine::Vector3;

void SpawnerOneTower::Setup()
{
    currentTimeToSpawnFork = 0.f;
    offSetWithoutFood = 50.f;
    dictionaryOffset[0] = 0.f;
    // Counted here too, so the run start already reads the reachable notes as the maximum score.
    countFoodSpawn = ResetNoteCounter();
}

void SpawnerOneTower::Resets()
{
    bitEnd = false;
    countFoodSpawn = ResetNoteCounter();
    DestroyAll();
    shrinking_.clear();
}

float SpawnerOneTower::GetTimeOffSetByIndex(int index)
{
    // Using find instead of [] keeps a lookup from adding an entry; a note without one has offset
    // 0.
    auto it = dictionaryOffset.find(index);
    return it == dictionaryOffset.end() ? 0.f : it->second;
}

void SpawnerOneTower::DoOnUpdate()
{
    if (indexBit < NoteCount()) {
        for (int n = 0; AnotherNoteThisFrame(n); ++n) {
            listUsedBit[static_cast<size_t>(indexBit)] = true;
            // Passing none asks for a random piece; SpawnEntity reads indexBit for the gap and the
            // label, so the index moves on afterwards.
            SpawnEntity(AllTypeEntity::none);
            ++indexBit;
        }
    } else {
        bitEnd = true;
    }
    // A hard stop (the last life lost) ends the run as in the main game type.
    if (MainLogic::HardStopInForce()) bitEnd = true;
    DropForkIfDue();
    if (bitEnd) CheckEndGame();
}

void SpawnerOneTower::DropForkIfDue()
{
    if (!ForkTimerRunsOut()) return;
    int spawned = static_cast<int>(listBaseEntity.size());
    // Forks drop only while the list holds 7 to 34 entities, and forks already dropped count too.
    if (spawned <= 6 || spawned > kLastForkEntity || !TrySpawnBadFood(kForkNoteLead)) return;
    RestartForkTimer();
    SpawnEntity(AllTypeEntity::fork);
}

BaseEntity* SpawnerOneTower::SpawnEntity(AllTypeEntity hardTypeEntity)
{
    AllTypeEntity random = BaseEntity::GetRandomTypeEntity(hardTypeEntity);
    AllTypeEntity kind = hardTypeEntity == AllTypeEntity::none ? random : hardTypeEntity;
    Vector3 position = kind == AllTypeEntity::fork ? Vector3{positionXForBadFood, SpawnerController::spawnYEntity, 0.f}
                                                   : FoodPosition();
    std::string label = std::to_string(indexBit) + " " + std::to_string(GetTimeOffSetByIndex(indexBit));
    BaseEntity* entity = SpawnCommon(kind, position, lastZone, label);
    lastSpawnTypeEntity = kind;
    return entity;
}

// Close notes keep to the zone of the piece before, so one tower grows.
Vector3 SpawnerOneTower::FoodPosition()
{
    int zone = lastZone;
    // After a piece in zone 1, a gap of 0.3 stays in zone 1 and a gap of 0.5 or more leaves it;
    // the first piece has no zone before it and takes any.
    if (zone == -1 || Gap(indexBit) >= kSameZoneGap) zone = SpawnZones::PickOtherZone(-1, lastZone);
    lastZone = zone;
    auto range =
        SpawnZones::ZoneRange(zone, SpawnerController::borderHorizontalEntity, SpawnerController::widthZone, 0.f);
    return {engine::Random::Range(range.x, range.y), SpawnerController::spawnYEntity, 0.f};
}

BaseEntity* SpawnerOneTower::GetLastEntity() const
{
    return listBaseEntity.empty() ? nullptr : listBaseEntity.back().get();
}

void SpawnerOneTower::CheckEndGame()
{
    for (const auto& e : listBaseEntity)
        if (e && !e->iTouchedTower) return;
    MainLogic* logic = MainLogic::inst;
    if (!bitEnd || !logic || !logic->isPlayGame) return;
    // Cleared first so that the frames after this one do not call EndGame again.
    logic->isPlayGame = false;
    logic->EndGame(false);
}

bool SpawnerOneTower::Shrinking(const BaseEntity* e) const
{
    for (const auto& s : shrinking_)
        if (s.get() == e) return true;
    return false;
}

void SpawnerOneTower::ClearFlyFood()
{
    std::vector<BaseEntity*> removed;
    // Pieces already shrinking are left out, so a second clearing does not roll their notes back
    // twice.
    for (const auto& e : listBaseEntity)
        if (e && !e->iOnTower && !e->iTouchedTower && !Shrinking(e.get())) removed.push_back(e.get());
    for (BaseEntity* e : removed) {
        shrinking_.emplace_back(e);
        // Out of the play while it shrinks away: it can no longer meet the stack.
        if (e->boxCollider) e->boxCollider->SetEnabled(false);
        if (e->forkCollider) e->forkCollider->SetEnabled(false);
        engine::DOScale(e->transform(), 0.f, kShrinkSeconds);
    }
    engine::Debug::LogError("fly = " + std::to_string(removed.size()));
    // The result is not needed here, as this game type has no stack cursor to wind back.
    RollBackNotes(removed);
    if (TowerController::inst) TowerController::inst->UpFork();
}
