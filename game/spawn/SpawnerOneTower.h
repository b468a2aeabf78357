#pragma once
#include "game/spawn/SpawnerStrategyBase.h"
#include <map>

// The one-tower game type: every note drops a random middle piece, close notes fall
// into the same zone, and the run ends straight back to the menu.
class SpawnerOneTower : public SpawnerStrategyBase {
public:
    static constexpr float kSameZoneGap = 0.5f;
    static constexpr float kForkNoteLead = 0.4f;
    static constexpr int kLastForkEntity = 34;
    static constexpr float kShrinkSeconds = 0.5f;

    void DoOnUpdate() override;
    void Resets() override;
    void Setup() override;
    float GetTimeOffSetByIndex(int index) override;
    void ClearFlyFood() override;
    int GetCountBits() override { return countFoodSpawn; }
    void MoveSandwiches(int) override { }

    BaseEntity* SpawnEntity(AllTypeEntity hardTypeEntity);
    BaseEntity* GetLastEntity() const;
    void CheckEndGame();

    AllTypeEntity lastSpawnTypeEntity = AllTypeEntity::none;
    int32_t lastZone = -1;
    std::map<int32_t, float> dictionaryOffset;
    int32_t countFoodSpawn = 0;

private:
    engine::Vector3 FoodPosition();
    void DropForkIfDue();
    // Pieces taken away by a clearing shrink out of the play and are not counted again.
    std::vector<engine::Ref<BaseEntity>> shrinking_;
    bool Shrinking(const BaseEntity* e) const;
};
