#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/AllTypeEntity.h"
#include "game/spawn/SpawnerStrategy.h"
#include <memory>
#include <vector>

class BaseEntity;

// Drops the falling entities of a run: owns the shared geometry (play width, zones,
// spawn height, fall distance), makes the run's strategy from the game type and
// drives it each frame while the run is neither paused nor waiting for the finger.
class SpawnerController : public engine::MonoBehaviour {
public:
    static inline SpawnerController* inst = nullptr;

    std::unique_ptr<SpawnerStrategy> spawnerStrategy;
    engine::Prefab baseEntityTemplate;
    engine::Ref<engine::Transform> parentEntity;
    // A marker moved to the spawn height whenever it is computed.
    engine::Ref<engine::Transform> test;
    bool canSpawn = false;
    std::vector<engine::Ref<BaseEntity>> testList;
    bool debugTestOneSandwich = false;
    // A piece dropped in the first frame after its spawn time starts below the spawn
    // height by the distance it would have fallen since, so it lands on its note.
    bool placeLateSpawnOnBeat = true;

    static inline float borderHorizontalEntity = 0.f;
    static inline float widthZone = 0.f;
    static inline float spawnYEntity = 0.f;
    static inline float distanceForPlate = 0.f;
    // Above the top of the view at depth 0, and above the plate's resting height.
    static constexpr float kAboveView = 20.f;
    static constexpr float kCatchAbovePlate = 20.f;

    // The running strategy, or none between runs.
    static SpawnerStrategy* Strategy() { return inst ? inst->spawnerStrategy.get() : nullptr; }

    void StartFromController();
    void Resets();
    void HardStopSpawn();
    void ClearFlyFood();
    void DebugCall();
    // A new entity cloned from the template, inactive until the strategy launches it.
    BaseEntity* CreateBaseEntity();
    void SetPause(bool var, bool reverseSound);
    void SetSpawnYEntity(float fieldOfView);
    // The play width and zones for the current screen size.
    void ComputePlayWidth();
    static engine::Vector3 GetRandomEulerAnglesByTypeEntity(AllTypeEntity type);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateFromManager();

private:
    static std::unique_ptr<SpawnerStrategy> MakeStrategy();
    static bool WaitingForTheGame();
    bool subscribedToFrame_ = false;
    bool subscribedToPause_ = false;
    bool subscribedToView_ = false;
};
