/*
 * Plays a planned run: Setup finds the reachable notes and builds the plan of stacks, then
 * DoOnUpdate works through the notes that have come due, dropping the planned piece or, for an
 * empty note, choosing where the next line may start. Three cursors move together: indexBit over
 * the notes of the song, indexSizeListSandwichs over the stacks and factorForMoveSandwich inside
 * the current stack. ClearFlyFood winds them back together, so the plan and the notes stay in
 * step. At the end CheckEndGame waits for the air to clear, unless a hard stop is in force, and
 * hands over to scoring.
 */
#include "game/spawn/SpawnerLotOfSandwiches.h"
#include "engine/scene/Random.h"
#include "game/entities/BaseEntity.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/music/SoundController.h"
#include "game/run/MainLogic.h"
#include "game/screens/AndroidBackButton.h"
#include "game/screens/Helper.h"
#include "game/spawn/SpawnZones.h"
#include "game/spawn/SpawnerController.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kLineStep = 8.f;
constexpr float kNewLineGap = 1.f;
constexpr int kLongestLine = 10;
} // namespace

void SpawnerLotOfSandwiches::Setup()
{
    currentTimeToSpawnFork = 0.f;
    offSetWithoutFood = 50.f;
    oneExit = false;
    firstReachableNote = 0;
    ResetNoteCounter();
    // ResetNoteCounter leaves indexBit at the first note that can still be reached; the plan built
    // next starts there, so this order matters.
    firstReachableNote = indexBit;
    SetRandomListEntityForSpawn();
    factorForMoveSandwich = 0;
    indexSizeListSandwichs = 0;
}

void SpawnerLotOfSandwiches::SetRandomListEntityForSpawn()
{
    static const std::vector<float> noGaps;
    InfoOneTrack* track = SoundController::inst ? SoundController::inst->currentInfoOneTrack() : nullptr;
    const std::vector<float>& gaps = track ? track->listDeltaTimeAppearFromLibraryQuorvex : noGaps;
    FoodInfoInTypeTheme theme = Helper::inst ? Helper::inst->currentFoodInfoInTypeTheme : FoodInfoInTypeTheme{};
    int playable = GetCountBits();
    // With 100 gaps, a first note of 4 and 97 playable notes the plan would need 101 gaps, so it
    // is built empty.
    if (static_cast<int>(gaps.size()) < firstReachableNote + playable) playable = 0; // no timing to plan with
    plan.Build(gaps, firstReachableNote, playable, theme, &BaseEntity::GetRandomTypeEntity);
    // ProcessNote indexes this list by indexBit, so it must hold an entry for every note; notes
    // beyond the plan drop nothing.
    plan.listTypeEntitiesForSpawn.resize(static_cast<size_t>(NoteCount()), AllTypeEntity::none);
    lastSpawnTypeEntity = plan.lastSpawnTypeEntity;
    if (TableController* table = TableController::inst)
        table->StartCoroutine(table->IEnumGenerationPlatesForSandwiches(plan.StackCount()));
}

int SpawnerLotOfSandwiches::GetCountBits()
{
    // Counts the notes not yet used, so the result falls as the run goes on; the plan and the
    // maximum score take it before the first drop.
    int count = 0;
    for (bool used : listUsedBit) count += used ? 0 : 1;
    return count;
}

void SpawnerLotOfSandwiches::Resets()
{
    bitEnd = false;
    DestroyAll();
}

void SpawnerLotOfSandwiches::DoOnUpdate()
{
    if (SpawnerController::inst->debugTestOneSandwich) {
        TestModeFrame();
        return;
    }
    // The loop may process the last note, but the end is noticed on the next frame at the
    // earliest, unless a hard stop sets it.
    if (indexBit >= NoteCount() || bitEnd)
        bitEnd = true;
    else
        for (int n = 0; AnotherNoteThisFrame(n); ++n) ProcessNote();
    if (MainLogic::HardStopInForce()) bitEnd = true;
    DropForkIfDue();
    if (bitEnd) CheckEndGame(lastFactorForMoveSandwich);
}

void SpawnerLotOfSandwiches::ProcessNote()
{
    listUsedBit[static_cast<size_t>(indexBit)] = true;
    AllTypeEntity kind = plan.listTypeEntitiesForSpawn[static_cast<size_t>(indexBit)];
    if (kind != AllTypeEntity::none) {
        SpawnEntity(kind);
        selectOtherSpawnZone = false;
    } else if (!selectOtherSpawnZone) {
        NewReferencePosition();
    }
    // Must run before indexBit moves on, because it compares the closing piece's note with
    // indexBit.
    CountStackNote();
    ++indexBit;
}

// During a run of empty notes a new place is chosen once, in another zone.
void SpawnerLotOfSandwiches::NewReferencePosition()
{
    selectOtherSpawnZone = true;
    // The zone is read back from the last x so that the new place lies in a different one; on a
    // boundary it is -1 and any zone may be drawn.
    lastZoneSpawn = GetIndexZoneByPosition(lastPositionSpawn.x);
    lastPositionSpawn = RandomPointInOtherZone();
    if (engine::Random::value() > 0.5f) lastFactor = -lastFactor;
}

void SpawnerLotOfSandwiches::CountStackNote()
{
    if (plan.StackCount() == 0) return;
    int size = plan.listSizeSandwichs[static_cast<size_t>(indexSizeListSandwichs)];
    // For a size of 8 with 2 empty notes, factorForMoveSandwich is 7 at the eighth note, which
    // closes the stack with 6 pieces needed.
    if (factorForMoveSandwich + 1 != size) {
        ++factorForMoveSandwich;
        return;
    }
    SpawnerController* spawner = SpawnerController::inst;
    lastFactorForMoveSandwich = size - plan.listSizeNoneSandwichs[static_cast<size_t>(indexSizeListSandwichs)];
    if (GP::testOneSanswich) spawner->debugTestOneSandwich = true;
    BaseEntity* closing = listBaseEntity.empty() ? nullptr : listBaseEntity.back().get();
    if (!spawner->debugTestOneSandwich && closing && closing->indexInBit == indexBit) {
        closing->entityForEndSandwich = true;
        closing->countNeedScore = lastFactorForMoveSandwich;
    }
    // The index stays on the last stack once it gets there, which keeps the lookups in the plan
    // within range.
    if (indexSizeListSandwichs < plan.StackCount() - 1) ++indexSizeListSandwichs;
    factorForMoveSandwich = 0;
}

void SpawnerLotOfSandwiches::DropForkIfDue()
{
    if (!ForkTimerRunsOut()) return;
    int spawned = static_cast<int>(listBaseEntity.size());
    // Forks count in the list too. If both offsets were 5 and the song had 100 notes, forks could
    // drop with 6 to 94 entities spawned.
    if (spawned <= GP::offsetForkOnStart || spawned >= NoteCount() - GP::offsetForkOnEnd) return;
    if (!TrySpawnBadFood() || bitEnd) return;
    RestartForkTimer();
    SpawnEntity(AllTypeEntity::fork);
}

void SpawnerLotOfSandwiches::TestModeFrame()
{
    if (!ForkTimerRunsOut()) return;
    RestartForkTimer();
    SpawnEntity(AllTypeEntity::fork);
}

BaseEntity* SpawnerLotOfSandwiches::SpawnEntity(AllTypeEntity kind)
{
    Vector3 position = kind == AllTypeEntity::fork ? Vector3{positionXForBadFood, SpawnerController::spawnYEntity, 0.f}
                                                   : GetRandomPosition();
    // The position has to be worked out before this call, since GetRandomPosition may change
    // lastZoneSpawn.
    BaseEntity* entity = SpawnCommon(kind, position, lastZoneSpawn, std::to_string(indexBit) + " 0");
    lastPositionSpawn = position;
    return entity;
}

Vector3 SpawnerLotOfSandwiches::GetRandomPosition()
{
    float gap = Gap(indexBit);
    deltaXforLast = kLineStep;
    if (gap >= kNewLineGap) {
        countInLine = 0;
        lastFactor = -lastFactor;
        return RandomPointInOtherZone();
    }
    if (gap > 0.f && gap <= GP::timeEnergyOnTrack && lastPositionSpawn != Vector3::zero()) return ContinueLine();
    if (gap >= GP::timeEnergyOnTrack) {
        lastFactor = -lastFactor;
        lastZoneSpawn = GetIndexZoneByPosition(lastPositionSpawn.x);
    }
    if (countInLine >= kLongestLine) {
        countInLine = 0;
        lastZoneSpawn = GetIndexZoneByPosition(lastPositionSpawn.x);
    }
    return RandomPointInOtherZone();
}

// Quick notes line up sideways; at the edge the piece repeats the x and the line turns.
Vector3 SpawnerLotOfSandwiches::ContinueLine()
{
    ++countInLine;
    float border = SpawnerController::borderHorizontalEntity;
    float x = lastPositionSpawn.x + deltaXforLast * static_cast<float>(lastFactor);
    // With a border of 73.6 and the last piece at x = 70, a step to 78 is refused: this piece
    // falls at 70 again and the next quick one at 62.
    if (x > border || x < -border) {
        x = lastPositionSpawn.x;
        lastFactor = -lastFactor;
    }
    return {x, lastPositionSpawn.y, lastPositionSpawn.z};
}

Vector3 SpawnerLotOfSandwiches::RandomPointInOtherZone()
{
    Vector2 range = GetBorderForRandomZone(-1, 0.f);
    return {engine::Random::Range(range.x, range.y), SpawnerController::spawnYEntity, 0.f};
}

int SpawnerLotOfSandwiches::GetIndexZoneByPosition(float x) const
{
    return SpawnZones::ZoneOf(x, SpawnerController::borderHorizontalEntity, SpawnerController::widthZone);
}

Vector2 SpawnerLotOfSandwiches::GetBorderForRandomZone(int hardZone, float hardAdd)
{
    // Remembering the zone here makes the next draw avoid it; a hardZone of -1 asks for any other
    // zone.
    lastZoneSpawn = SpawnZones::PickOtherZone(hardZone, lastZoneSpawn);
    return SpawnZones::ZoneRange(lastZoneSpawn, SpawnerController::borderHorizontalEntity, SpawnerController::widthZone,
                                 hardAdd);
}

bool SpawnerLotOfSandwiches::SomethingInTheAir() const
{
    for (const auto& e : listBaseEntity)
        if (e && !e->iTouchedTower) return true;
    return false;
}

void SpawnerLotOfSandwiches::CheckEndGame(int needFood)
{
    if (SomethingInTheAir() && !MainLogic::HardStopInForce()) return;
    MainLogic* logic = MainLogic::inst;
    if (!bitEnd || !logic || !logic->isPlayGame || oneExit) return;
    // Cleared before scoring starts, and oneExit set with it, because DoOnUpdate comes back here
    // every frame once bitEnd is set.
    logic->isPlayGame = false;
    oneExit = true;
    AndroidBackButton::SetState(StateInApplication::tapThemAll);
    logic->BeforeCalculationScore(needFood);
}

void SpawnerLotOfSandwiches::ClearFlyFood()
{
    std::vector<BaseEntity*> removed;
    for (const auto& e : listBaseEntity)
        if (e && !e->iOnTower && !e->iTouchedTower && !e->iCalculated) removed.push_back(e.get());
    for (BaseEntity* e : removed) e->ReturnToPool();
    int earliest = RollBackNotes(removed);
    if (earliest >= 0) {
        // CursorAfter counts playable notes, not song notes: with firstReachableNote 4 and
        // earliest 20 it gets 16, and stacks of 6, 8 and 9 put the cursor at stack 2 with 2 notes
        // done.
        SandwichPlan::Cursor cursor = plan.CursorAfter(earliest - firstReachableNote);
        indexSizeListSandwichs = cursor.stack;
        factorForMoveSandwich = cursor.factor;
    }
    if (TowerController::inst) TowerController::inst->UpFork();
}

void SpawnerLotOfSandwiches::MoveSandwiches(int needFood)
{
    // After the last note nothing is moved from here; CheckEndGame passes the final count to
    // BeforeCalculationScore instead.
    if (indexBit < NoteCount() && TowerController::inst) TowerController::inst->MoveSandwichToTable(needFood);
}
