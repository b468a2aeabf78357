/*
 * Turns a run start into a stream of falling entities. StartFromController fixes the spawn height
 * and fall distance, makes the strategy, has the sound controller prepare the note timing for that
 * distance, then lets the strategy set up and switches spawning on. From then on UpdateFromManager
 * passes each frame to the strategy unless the run is paused or the start finger is showing. The
 * geometry is static and read by the strategies at each drop, so a later change of the field of
 * view applies to the next pieces.
 */
#include "game/spawn/SpawnerController.h"
#include "engine/log/Debug.h"
#include "engine/render/Screen.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Random.h"
#include "game/core/GP.h"
#include "game/core/UpdateManager.h"
#include "game/entities/BaseEntity.h"
#include "game/entities/PlayerController.h"
#include "game/music/SoundController.h"
#include "game/play/CameraController.h"
#include "game/play/Constant.h"
#include "game/run/MainLogic.h"
#include "game/screens/GUIStartModal.h"
#include "game/screens/Helper.h"
#include "game/spawn/SpawnZones.h"
#include "game/spawn/SpawnerLotOfSandwiches.h"
#include "game/spawn/SpawnerOneTower.h"
#include <cmath>

void SpawnerController::Awake() { inst = this; }

void SpawnerController::OnEnable()
{
    // The subscription outlives a disable and is removed only in OnDestroy, so enabling again must
    // not add a second one, which would run the strategy twice a frame.
    if (subscribedToFrame_) return;
    UpdateManager::UpdateThis[FrameSlot::spawner].Add(this, &SpawnerController::UpdateFromManager);
    subscribedToFrame_ = true;
}

void SpawnerController::Start()
{
    if (MainLogic::inst) {
        MainLogic::inst->actionOnPause.Add(this, &SpawnerController::SetPause);
        subscribedToPause_ = true;
    }
    ComputePlayWidth();
    if (CameraController::inst) {
        CameraController::inst->actionFieldOfView.Add(this, &SpawnerController::SetSpawnYEntity);
        subscribedToView_ = true;
    }
}

void SpawnerController::OnDestroy()
{
    UpdateManager::UpdateThis[FrameSlot::spawner].Remove(this, &SpawnerController::UpdateFromManager);
    // The other controllers may already be gone at teardown, so inst is checked again and not just
    // the flag.
    if (subscribedToPause_ && MainLogic::inst)
        MainLogic::inst->actionOnPause.Remove(this, &SpawnerController::SetPause);
    if (subscribedToView_ && CameraController::inst)
        CameraController::inst->actionFieldOfView.Remove(this, &SpawnerController::SetSpawnYEntity);
    if (inst == this) inst = nullptr;
}

void SpawnerController::ComputePlayWidth()
{
    borderHorizontalEntity = SpawnZones::BorderForScreen(static_cast<float>(engine::Screen::width()),
                                                         static_cast<float>(engine::Screen::height()));
    widthZone = SpawnZones::ZoneWidth(borderHorizontalEntity);
}

void SpawnerController::SetSpawnYEntity(float fieldOfView)
{
    engine::Camera* camera = CameraController::inst && CameraController::inst->CameraMain
                                 ? CameraController::inst->CameraMain.get()
                                 : Constant::GetMainCamera();
    engine::Vector3 eye = camera ? camera->transform()->position() : engine::Vector3::zero();
    // Half the field of view at the eye's distance gives the top of the view at depth 0: with 60
    // degrees, eye.z -100 and eye.y 0, tan(30) * 100 = 57.7, and 20 more puts the spawn height at
    // 77.7. Without a camera it is just 20.
    spawnYEntity = std::tan(fieldOfView * 0.5f * engine::Mathf::Deg2Rad) * std::fabs(eye.z) + eye.y + kAboveView;
    distanceForPlate = spawnYEntity - GP::defaultPosV3Plate.y - kCatchAbovePlate;
    if (test) {
        engine::Vector3 p = test->position();
        test->SetPosition({p.x, spawnYEntity, p.z});
    }
}

std::unique_ptr<SpawnerStrategy> SpawnerController::MakeStrategy()
{
    TypeGame type = MainLogic::inst ? MainLogic::inst->GetCurrentTypeGame() : TypeGame::lotOfSandwiches;
    switch (type) {
    case TypeGame::lotOfSandwiches:
        return std::make_unique<SpawnerLotOfSandwiches>();
    case TypeGame::oneTower:
        return std::make_unique<SpawnerOneTower>();
    }
    // Reached only for a value outside the two cases; StartFromController then leaves its earlier
    // strategy and canSpawn as they were.
    engine::Debug::LogError("SpawnerController: unknown game type " + std::to_string(static_cast<int>(type)));
    return nullptr;
}

void SpawnerController::StartFromController()
{
    float fieldOfView = CameraController::inst
                            ? CameraController::inst->GetCameraSize()
                            : (Constant::GetMainCamera() ? Constant::GetMainCamera()->fieldOfView() : 60.f);
    SetSpawnYEntity(fieldOfView);
    auto strategy = MakeStrategy();
    if (!strategy) return;
    spawnerStrategy = std::move(strategy);
    // Needs distanceForPlate from SetSpawnYEntity above, and must come before Setup, which reads
    // the song's note lists.
    if (SoundController::inst) SoundController::inst->CreateListTimeDeltaForBit(distanceForPlate);
    spawnerStrategy->Setup();
    if (PlayerController::inst) PlayerController::inst->SetMaxScore(spawnerStrategy->GetCountBits());
    // Clears leftovers through the strategy but also switches canSpawn off, so the flag has to be
    // raised after it.
    Resets();
    canSpawn = true;
}

void SpawnerController::Resets()
{
    if (spawnerStrategy) spawnerStrategy->Resets();
    canSpawn = false;
}

void SpawnerController::HardStopSpawn()
{
    if (spawnerStrategy) spawnerStrategy->ClearFlyFood();
}

void SpawnerController::ClearFlyFood()
{
    if (spawnerStrategy) spawnerStrategy->ClearFlyFood();
}

void SpawnerController::DebugCall()
{
    if (spawnerStrategy) spawnerStrategy->DebugCall();
}

BaseEntity* SpawnerController::CreateBaseEntity()
{
    if (!baseEntityTemplate) {
        engine::Debug::LogError("SpawnerController: no entity template");
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiate(baseEntityTemplate);
    clone->SetActive(false);
    auto* entity = clone->GetComponent<BaseEntity>();
    if (!entity) {
        engine::Debug::LogError("SpawnerController: the entity template has no entity");
        engine::Object::Destroy(clone);
    }
    // Null when the template carries no BaseEntity; the clone has been given up for destruction by
    // then, so callers must check.
    return entity;
}

// Freezes or releases what is already falling; new drops are held back separately by
// WaitingForTheGame.
void SpawnerController::SetPause(bool var, bool)
{
    if (!spawnerStrategy) return;
    for (auto& e : spawnerStrategy->GetListEntity())
        if (e) e->SetPause(var);
}

engine::Vector3 SpawnerController::GetRandomEulerAnglesByTypeEntity(AllTypeEntity type)
{
    if (type == AllTypeEntity::fork) return {0.f, static_cast<float>(engine::Random::Range(150, 210)), 0.f};
    engine::Vector2 bounds =
        Helper::inst ? Helper::inst->currentFoodInfoInTypeTheme.angelMinMax : engine::Vector2{0.f, 360.f};
    // The theme may give its two angles in either order, so they are sorted before the draw.
    float lo = std::min(bounds.x, bounds.y), hi = std::max(bounds.x, bounds.y);
    return {0.f, engine::Random::Range(lo, hi), 0.f};
}

bool SpawnerController::WaitingForTheGame()
{
    if (MainLogic::inst && MainLogic::inst->GetPauseOnGame()) return true;
    return GUIStartModal::inst && GUIStartModal::inst->isFingerShow;
}

void SpawnerController::UpdateFromManager()
{
    // A copy refreshed each frame, also while paused, so changes to testList never reach the
    // strategy.
    if (spawnerStrategy) testList = spawnerStrategy->GetListEntity();
    if (canSpawn && spawnerStrategy && !WaitingForTheGame()) spawnerStrategy->DoOnUpdate();
}
