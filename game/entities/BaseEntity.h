#pragma once
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/AllTypeEntity.h"
#include <cstdint>
#include <string>

// Anything that takes part in the stack: a falling piece (Food) or the stack's plate.
class BaseEntity : public engine::MonoBehaviour {
public:
    // Layer of a piece thrown off the stack, and of the models inside entities.
    static constexpr int kBouncedLayer = 15;
    static constexpr int kModelLayer = 31;

    int32_t indexInTower = 0;
    int32_t indexInBit = 0;
    AllTypeEntity typeEntity = AllTypeEntity::none;
    engine::Transform* view = nullptr;
    engine::BoxCollider* boxCollider = nullptr;
    engine::BoxCollider* forkCollider = nullptr;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<BaseEntity> underFood;
    engine::Ref<BaseEntity> upFood;
    bool iTouchedTower = false;
    bool iOnTower = false;
    bool iCalculated = false;
    bool isPause = false;
    int32_t zoneIndex = 0;
    float speedFalling = 0.f;
    float deltaXForUnderEntity = 0.f;
    float maxDeltaWiggle = 0.f;
    float timeSpawn = 0.f;
    engine::Vector3 needPosition;
    bool entityForEndSandwichUsed = false;
    bool entityForEndSandwich = false;
    int32_t countNeedScore = 0;

    // Judges a falling entity that met this one (only the stack's plate judges).
    virtual void TriggerContact(BaseEntity& other, engine::Collider& collider);
    virtual void AddToTower(BaseEntity& lastEntity);
    virtual void BouncedOffTower() { }
    virtual void SetTypeEntity(AllTypeEntity kind) { typeEntity = kind; }
    virtual void SetDebugText(const std::string& /*text*/) { }

    // The plate throws a rejected piece off.
    void BouncedOffTower(BaseEntity& other);
    void SetPause(bool value);
    void ReturnToPool();
    void HardSetPosition();
    void CalculatedThisFood();
    bool CheckStackPosition(const BaseEntity& last) const;
    void SetNewPosition();
    bool isFork() const { return typeEntity == AllTypeEntity::fork; }

    // A middle kind of the current theme other than `last`.
    static AllTypeEntity GetRandomTypeEntity(AllTypeEntity last);
    // The height one piece takes above the piece below it.
    float PieceHeight() const;
    // Where the stack wants this piece: above the plate by its place, shifted by its offset.
    engine::Vector3 StackTarget() const;

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Runs the closing piece's sandwich move once, whichever way the piece ends.
    void MoveSandwichOnce(BaseEntity& closing, const std::string& why);
};
