#pragma once
#include "engine/scene/GameObject.h"
#include "game/entities/BaseEntity.h"
#include <limits>

// A falling piece: food or a fork. It falls, keeps out of the stack's sides, follows
// the swaying stack once caught, and flies off when rejected.
class Food : public BaseEntity {
public:
    engine::GameObject* viewEntity = nullptr;
    float lastFactor = 0.f;
    // Layers the side cast looks at (the stack's colliders); content sets it.
    int layerMask = -1;

    using BaseEntity::BouncedOffTower;
    void AddToTower(BaseEntity& lastEntity) override;
    void BouncedOffTower() override;
    void SetTypeEntity(AllTypeEntity kind) override;
    void SetDebugText(const std::string& text) override;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateFromManager();
    void FixPositionByTower();
    float GetFactorWind();
    engine::Routine IEnumAddForceDown();

    // Song time at which the piece crossed the catch level; negative until it has.
    double arrivalTime() const { return arrivalTime_; } // NaN until it arrived

private:
    void Fall(float dt);
    void FollowTower(float dt);
    void CheckFallPast();
    void RecordArrival(float yBefore, float yAfter);
    void ProjectArrival();
    void BuildView(AllTypeEntity kind);
    engine::Vector3 FollowTarget() const;

    float lastFactorWind = 0.f;
    float maxDistance_ = 200.f;
    float offSetDistance_ = 300.f;
    engine::Vector3 rayScale = engine::Vector3::one();
    engine::Vector3 lastPosition;
    engine::Vector3 pos_, deltaPos_, deltaInUpdate_, finalDelta;
    // Song times can be negative (a lead-in before the song): nothing seen yet is NaN.
    double lastClock_ = std::numeric_limits<double>::quiet_NaN();
    double arrivalTime_ = std::numeric_limits<double>::quiet_NaN();
    bool clockStopped_ = false; // the song's clock stood or ran back during the fall
};
