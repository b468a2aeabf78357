/*
 * Holds the table's fixed poses, its scene links and the lists that carry a run. Plates and
 * delivered sandwiches are kept as Refs, so the loops can skip one that was destroyed elsewhere.
 * emptyIndex counts into listPlates, so both have to start afresh together, as Resets does.
 */
#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/core/TypeTheme.h"
#include "game/entities/Plate.h"
#include <cstdint>
#include <vector>

class EatFood;

// The table: the pile of plates before a run, one plate per planned sandwich during
// it, the delivered sandwiches, the end-of-song eating and its money, and the tree.
class TableController : public engine::MonoBehaviour {
public:
    static inline TableController* inst = nullptr;

    // The table positions are targets in world space, while startPointPlaneTableOnGame is a local
    // position for the two parents of markers and plates.
    static constexpr engine::Vector3 upTablePositionV3{23.f, -224.f, -104.f};
    static constexpr engine::Vector3 downTablePositionV3{-23.f, -360.f, -246.f};
    // Shared by the raised and the lowered pose; the final pose has angles of its own.
    static constexpr engine::Vector3 upTableAngelV3{-6.6f, -8.343f, 1.5f};
    static constexpr engine::Vector3 finalTablePositionV3{1.f, -233.f, 50.f};
    static constexpr engine::Vector3 finalTableAngelV3{-31.9f, -9.1f, 1.7f};
    static constexpr engine::Vector3 startPointPlaneTableOnGame{87.8f, 21.f, 115.3f};
    // The sweep eats what lies nearer than this; every plate place must be nearer.
    static constexpr float kSweepEnd = 700.f;
    // Units per second: the sweep covers 700 units in about 3.5 seconds.
    static constexpr float kSweepSpeed = 200.f;

    engine::Prefab plateTemplate;
    engine::Transform* table = nullptr;
    engine::Transform* parentPointOnTable = nullptr;
    // Filled in Start from the children of parentPointOnTable. Its size caps the number of plates
    // laid out for a run.
    std::vector<engine::Transform*> listPointOnTable;
    // Position in listPlates of the next plate to hand out; destroyed plates are counted as it
    // passes them.
    int32_t emptyIndex = 0;
    engine::Transform* parentForPlates = nullptr;
    std::vector<engine::Ref<Plate>> listPlates;
    engine::Transform* parentForEntity = nullptr;
    engine::Ease easeForTree = engine::Ease::InOutSine;
    engine::Transform* tree = nullptr;
    engine::GameObject* treeSUSHI = nullptr;
    engine::GameObject* treeFRUIT = nullptr;
    engine::GameObject* treeSNDW = nullptr;
    engine::Vector3 defaultPosTree;
    engine::Vector3 defaultScaleTree;
    // One entry per delivery in order of arrival, the player's own plate coming last.
    std::vector<engine::Ref<EatFood>> listEatFood;
    bool haveFinal = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetTreeByTheme(TypeTheme theme);
    void StartFromController();
    void SetGameTransformParams();
    void SetDefaultTransformParams();
    void SetFinalShowTransformParams();
    engine::Routine IEnumGenerationPlatesForSandwiches(int32_t count);
    void GenerationStartingPlate(bool first);
    engine::Transform* GetEmptyPlateOnTable(bool needHidePlate);
    void AddFoodOnTable(EatFood* eatFood);
    void SetActiveAllEatFood();
    void CheckForEmptyFoodOnTable();
    void HideAll();
    engine::Routine IEnumHideAll();
    void CheckFood();
    int32_t GetTotalMoney() const;
    void Resets();

private:
    void TryWind();
    Plate* ClonePlate(const std::string& suffix);
    engine::Vector3 PlacePosition(size_t index) const;
    void MoveTable(engine::Vector3 position, engine::Vector3 angles, std::function<void()> arrived = {});
    void FinishEating();
};
