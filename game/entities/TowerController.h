#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/entities/Plate.h"
#include <cstdint>
#include <vector>

class EatFood;

// The stack the player builds: numbers the caught pieces, grows the plate's colliders,
// gives each place its sway and follow speed, and sends finished sandwiches (and at
// the song's end the plate itself) to the table.
class TowerController : public engine::MonoBehaviour {
public:
    static inline TowerController* inst = nullptr;

    int32_t countFoodInTower = 0;
    engine::Ref<Plate> plate;
    std::vector<engine::Ref<BaseEntity>> listFoodTower;
    std::vector<engine::Ref<BaseEntity>> listMove;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartFromController();
    void AddFoodToTower(BaseEntity* entity, bool isPlate);
    BaseEntity* GetLastEntityOnTower() const;
    bool LastItemIsGood() const { return true; }
    int32_t GetCountEntityOnTower() const { return static_cast<int32_t>(listFoodTower.size()); }
    float GetWiggleXforIndex(int32_t index) const;
    float GetConnectSpeedEntityForIndex(int32_t index) const;
    void MoveSandwichToTable(int32_t needFood);
    void MoveLastPlateToTable(int32_t needFood);
    void UpFork() { }
    void Resets();
    void ClearAll();
    void SetPause(bool pause, bool reverseSound);

    const engine::Sequence& sandwichDoJump() const { return sandwichDoJump_; }

private:
    // Copies the stack into listMove (tilt off), stopping at a missing piece.
    void CollectMove(bool stopAtMissing);
    void StackOnBottom();
    void Unlink();
    EatFood* Deliver(engine::Transform* tablePlate, int32_t needFood);
    void GrowColliders(int32_t count);

    engine::Sequence sandwichDoJump_;
    bool listensToPause_ = false;
};
