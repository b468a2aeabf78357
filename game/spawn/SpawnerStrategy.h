#pragma once
#include "engine/scene/Ref.h"
#include <vector>

class BaseEntity;

// What a game type drops and when. A new strategy is made for every run.
class SpawnerStrategy {
public:
    virtual ~SpawnerStrategy() = default;

    // One frame of spawning.
    virtual void DoOnUpdate() = 0;
    // Removes everything the strategy spawned and clears its end flag.
    virtual void Resets() = 0;
    // Prepares a run, once the run lists of the song exist.
    virtual void Setup() = 0;
    // A time offset for a note (shown only in an entity's debug label).
    virtual float GetTimeOffSetByIndex(int index) = 0;
    virtual void DebugCall() = 0;
    // Every entity spawned in the run, forks included, in spawn order.
    virtual std::vector<engine::Ref<BaseEntity>>& GetListEntity() = 0;
    // Removes what is still falling and rolls the notes back so it falls again.
    virtual void ClearFlyFood() = 0;
    // The notes that will be played in the run.
    virtual int GetCountBits() = 0;
    virtual void StopCoroWaitMoveSandwiches() = 0;
    // A finished stack of needFood pieces leaves the tower.
    virtual void MoveSandwiches(int needFood) = 0;
};
