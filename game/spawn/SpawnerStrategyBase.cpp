/*
 * Walks the song's note times with a cursor, indexBit, and owns the entities spawned along the
 * way. ResetNoteCounter puts the cursor on the first note the run can reach. AnotherNoteThisFrame
 * then tells whether the note there is due, and SpawnCommon builds an entity stamped with the
 * cursor's value. RollBackNotes uses those stamps to move the cursor back when falling pieces are
 * removed.
 */
#include "game/spawn/SpawnerStrategyBase.h"
#include "engine/scene/Random.h"
#include "engine/time/Time.h"
#include "game/core/GP.h"
#include "game/entities/BaseEntity.h"
#include "game/music/SoundController.h"
#include "game/run/MainLogic.h"
#include "game/spawn/SpawnerController.h"
#include <algorithm>
#include <cmath>

int SpawnerStrategyBase::NoteCount()
{
    return SoundController::inst ? static_cast<int>(SoundController::inst->GetListTimeAppearForSpawnEntity().size())
                                 : 0;
}

float SpawnerStrategyBase::SpawnTime(int note)
{
    // Checks neither the controller nor the range, so callers first compare the note with
    // NoteCount(), which is 0 without a controller.
    return SoundController::inst->GetListTimeAppearForSpawnEntity()[static_cast<size_t>(note)];
}

float SpawnerStrategyBase::PlayPosition() { return SoundController::inst ? SoundController::inst->GetTimeClip() : 0.f; }

float SpawnerStrategyBase::Gap(int note)
{
    return SoundController::inst ? SoundController::inst->GetTimeByIndexBit(note) : 0.f;
}

int SpawnerStrategyBase::ResetNoteCounter()
{
    indexBit = 0;
    int reachable = 0;
    int count = NoteCount();
    listUsedBit.assign(static_cast<size_t>(count), false);
    // The run's clock starts at minus the lead-in: notes due before that cannot be reached.
    const float start = SoundController::inst ? -SoundController::inst->GetLeadIn() : 0.f;
    for (int i = 0; i < count; ++i) {
        if (SpawnTime(i) < start) {
            // indexBit ends as the number of skipped notes, which is the first reachable index
            // only while the times ascend. With a lead-in of 2 and times -3, -1 and 0.5, note 0 is
            // marked, indexBit becomes 1 and 2 is returned.
            listUsedBit[static_cast<size_t>(i)] = true;
            ++indexBit;
        } else {
            ++reachable;
        }
    }
    return reachable;
}

bool SpawnerStrategyBase::NoteDue() const
{
    // Needs indexBit below NoteCount(); AnotherNoteThisFrame tests that first. A note exactly at
    // the play position is not due yet.
    return PlayPosition() > SpawnTime(indexBit) && !listUsedBit[static_cast<size_t>(indexBit)];
}

bool SpawnerStrategyBase::AnotherNoteThisFrame(int processed) const
{
    if (processed > 0 && !SpawnerController::inst->placeLateSpawnOnBeat) return false;
    return indexBit < NoteCount() && NoteDue();
}

std::vector<BaseEntity*> SpawnerStrategyBase::FallingFood() const
{
    std::vector<BaseEntity*> out;
    for (const auto& e : listBaseEntity)
        if (e && !e->isFork() && !e->iOnTower && !e->iTouchedTower) out.push_back(e.get());
    return out;
}

bool SpawnerStrategyBase::TrySpawnBadFood(float noteLead)
{
    // An overdue note gives a negative difference and blocks the fork too. After the last note
    // this test no longer applies.
    if (indexBit < NoteCount() && SpawnTime(indexBit) - PlayPosition() < noteLead) return false;
    auto falling = FallingFood();
    if (falling.empty()) return false;
    float border = SpawnerController::borderHorizontalEntity;
    float x = engine::Random::Range(-border, border);
    // There is one random pick per call and no second try. With an offset of 50 and food at 30, a
    // pick of 70 fails and a pick of 80 passes.
    for (BaseEntity* food : falling)
        if (std::fabs(food->transform()->position().x - x) < offSetWithoutFood) return false;
    positionXForBadFood = x;
    return true;
}

void SpawnerStrategyBase::RestartForkTimer()
{
    currentTimeToSpawnFork = engine::Random::Range(GP::timeToSpawnFork - GP::timeToSpawnForkDelta,
                                                   GP::timeToSpawnFork + GP::timeToSpawnForkDelta);
}

bool SpawnerStrategyBase::ForkTimerRunsOut()
{
    // Each call takes off a whole frame's time, so call it once a frame. It stays true until
    // RestartForkTimer is called.
    currentTimeToSpawnFork -= engine::Time::deltaTime();
    return currentTimeToSpawnFork <= 0.f;
}

BaseEntity* SpawnerStrategyBase::SpawnCommon(AllTypeEntity kind, engine::Vector3 position, int zone,
                                             const std::string& label)
{
    SpawnerController* spawner = SpawnerController::inst;
    BaseEntity* entity = spawner->CreateBaseEntity();
    if (!entity) return nullptr;
    entity->timeSpawn = PlayPosition();
    // The caller must advance indexBit only after this call: the stamp, the speed and the lateness
    // below all read the current note.
    entity->indexInBit = indexBit;
    entity->SetDebugText(label);
    entity->gameObject()->SetName(std::to_string(indexBit) + "food_" + ToString(kind));
    entity->SetTypeEntity(kind);
    entity->transform()->SetParent(spawner->parentEntity.get(), false);
    bool fork = kind == AllTypeEntity::fork;
    entity->speedFalling = fork ? GP::maxSpeedFallEntity * 1.5f : SoundController::inst->GetSpeedBySpeedBit(indexBit);
    if (!fork && spawner->placeLateSpawnOnBeat && indexBit < NoteCount()) {
        // Dropped in the first frame after its spawn time: start as far down as it would
        // have fallen since then, so it still meets the catch level on its note.
        float late = entity->timeSpawn - SpawnTime(indexBit);
        // A piece 0.05 s late at speed 400 starts 20 units lower.
        if (late > 0.f) position.y -= entity->speedFalling * late;
    }
    entity->transform()->SetLocalPosition(position);
    entity->zoneIndex = zone;
    if (entity->view) entity->view->SetLocalEulerAngles(SpawnerController::GetRandomEulerAnglesByTypeEntity(kind));
    listBaseEntity.emplace_back(entity);
    // Activated last, once its kind, speed and position are set.
    entity->gameObject()->SetActive(true);
    return entity;
}

int SpawnerStrategyBase::RollBackNotes(const std::vector<BaseEntity*>& removed)
{
    int earliest = -1;
    // Forks carry the cursor's value without being a note's piece, so they must not pull it back.
    // Removing food of notes 7 and 5 and a fork stamped 4 gives 5.
    for (BaseEntity* e : removed)
        if (!e->isFork() && (earliest < 0 || e->indexInBit < earliest)) earliest = e->indexInBit;
    if (earliest < 0 || earliest >= indexBit) return -1;
    for (int i = earliest; i < static_cast<int>(listUsedBit.size()); ++i) listUsedBit[static_cast<size_t>(i)] = false;
    indexBit = earliest;
    // Notes lie ahead again, so the end mark is lifted unless a hard stop holds.
    if (!MainLogic::HardStopInForce()) bitEnd = false;
    return earliest;
}

void SpawnerStrategyBase::DestroyAll()
{
    for (auto& e : listBaseEntity)
        if (e) engine::Object::Destroy(e->gameObject());
    listBaseEntity.clear();
}
