#pragma once
#include "engine/scene/Vector3.h"
#include "game/core/AllTypeEntity.h"
#include "game/spawn/SpawnerStrategy.h"
#include <string>
#include <vector>

// What both strategies share: the run's entity list, the note marks, the fork timer
// and test, and the common steps of spawning an entity.
class SpawnerStrategyBase : public SpawnerStrategy {
public:
    std::vector<engine::Ref<BaseEntity>>& GetListEntity() override { return listBaseEntity; }
    float GetTimeOffSetByIndex(int) override { return 0.f; }
    void DebugCall() override { }
    void StopCoroWaitMoveSandwiches() override { }

    int32_t indexBit = 0;
    float positionXForBadFood = 0.f;
    std::vector<engine::Ref<BaseEntity>> listBaseEntity;
    std::vector<bool> listUsedBit;
    bool bitEnd = false;
    float currentTimeToSpawnFork = 0.f;
    float offSetWithoutFood = 50.f;

protected:
    // Song notes and the play position, from the sound controller.
    static int NoteCount();
    static float SpawnTime(int note);
    static float PlayPosition();
    static float Gap(int note);

    // indexBit at the first reachable note, every earlier note marked; returns the reachable count.
    int ResetNoteCounter();
    // The note at indexBit is due and not yet processed.
    bool NoteDue() const;
    // Whether one more note is processed this frame, after `processed` of them: by the plain
    // rule at most one a frame; on the beat every due note, so no backlog builds up.
    bool AnotherNoteThisFrame(int processed) const;
    // Entities that still exist, are not forks and have neither reached nor touched the stack.
    std::vector<BaseEntity*> FallingFood() const;
    // Forks drop only while food falls, away from it, and not right before a note's piece.
    bool TrySpawnBadFood(float noteLead);
    void RestartForkTimer();
    bool ForkTimerRunsOut();

    // Clones, names, places and launches an entity; `position` is where a food piece
    // would start on time (forks start at the spawn height).
    BaseEntity* SpawnCommon(AllTypeEntity kind, engine::Vector3 position, int zone, const std::string& label);
    // Pieces still in the air are taken away; their notes are processed again from the
    // earliest one on. Returns the earliest removed note, or -1 when no food was removed.
    int RollBackNotes(const std::vector<BaseEntity*>& removed);
    void DestroyAll();
};
