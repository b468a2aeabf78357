#include "bench/runframe/BusyRun.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "game/core/GP.h"
#include "game/entities/Food.h"
#include "game/entities/TableController.h"
#include "game/entities/TowerController.h"
#include "game/play/ScoreController.h"
#include "game/play/TouchController.h"
#include "game/run/MainLogic.h"
#include "game/screens/CurrentTheme.h"
#include "game/screens/GUIMainMenu.h"
#include "game/screens/GUIStartModal.h"
#include "game/spawn/SpawnerController.h"
#include <cmath>
#include <stdexcept>

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kFinger = 0;
constexpr float kFingerHeight = 0.25f;
// The finger sweeps the plate about 9 units each way once every two seconds, so the stack
// keeps swaying...
constexpr float kSweep = 0.04f;
constexpr int kSweepFrames = 120;
// ...while the pieces in the air fall in the outer lanes, clear of the plate's colliders:
// each one misses, shows its popup and falls off the bottom.
constexpr float kLaneFrom = 0.75f;

void Require(bool ok, const char* what)
{
    if (!ok) throw std::runtime_error(std::string("busy run: ") + what);
}

Vector2 FingerAt(float across)
{
    return {static_cast<float>(engine::Screen::width()) * across,
            static_cast<float>(engine::Screen::height()) * kFingerHeight};
}
} // namespace

BusyRun::BusyRun(Shape shape) : shape_(std::move(shape)), scene_(shape_.song)
{
    input_ = std::make_unique<engine::InputDriver>(scene_.engine());
    ScoreController::inst->actionOnGoodText.Add(this, "popups", [this](bool) { ++popups_; });
    StartRun();
    LayTable();
    AddToTower(shape_.tower);
    for (int i = 0; i < 120; ++i) Frame(); // the stack settles into its sway, the air fills
    popups_ = 0;
}

BusyRun::~BusyRun()
{
    if (ScoreController::inst) ScoreController::inst->actionOnGoodText.Remove(this, "popups");
}

// The menu starts the song in the one-tower game; a tap on the start prompt plays it.
void BusyRun::StartRun()
{
    MainLogic::inst->SetNewTypeGame(TypeGame::oneTower);
    GUIMainMenu::inst->PlaySong(shape_.song);
    Require(scene_.TickUntil([] { return GUIStartModal::inst && GUIStartModal::inst->isFingerShow; }, 10.f),
            "no start prompt");
    engine::Input::QueueTouchDown(kFinger, FingerAt(0.5f));
    scene_.Tick(2);
    engine::Input::QueueTouchUp(kFinger, FingerAt(0.5f));
    Require(
        scene_.TickUntil([] { return MainLogic::inst->isPlayGame && TouchController::inst->controlEnabled(); }, 10.f),
        "the run did not start");
    engine::Input::QueueTouchDown(kFinger, FingerAt(0.5f));
}

// A plate per table place, each given a sandwich the way the stack sends one.
void BusyRun::LayTable()
{
    TableController* table = TableController::inst;
    table->StartCoroutine(table->IEnumGenerationPlatesForSandwiches(shape_.sandwiches));
    const auto wanted = static_cast<size_t>(shape_.sandwiches);
    Require(scene_.TickUntil([&] { return table->listPlates.size() == wanted; }, 5.f), "no plates on the table");
    for (int i = 0; i < shape_.sandwiches; ++i) {
        AddToTower(6);
        TowerController::inst->MoveSandwichToTable(6);
        scene_.Tick(10);
    }
    scene_.Tick(static_cast<int>(GP::timeMoveFromPlate / BenchScene::kFrameSeconds) + 30);
    Require(tableSandwiches() == shape_.sandwiches, "the sandwiches did not reach the table");
}

Food* BusyRun::Spawn()
{
    SpawnerController* spawner = SpawnerController::inst;
    auto* food = dynamic_cast<Food*>(spawner->CreateBaseEntity());
    Require(food != nullptr, "the entity template made no food");
    food->transform()->SetParent(spawner->parentEntity.get(), false);
    food->SetTypeEntity(BaseEntity::GetRandomTypeEntity(AllTypeEntity::none));
    food->speedFalling = engine::Random::Range(GP::minSpeedFallEntity, GP::maxSpeedFallEntity);
    return food;
}

// Pieces caught the way a contact catches them, one on top of the other.
void BusyRun::AddToTower(int pieces)
{
    TowerController* tower = TowerController::inst;
    for (int i = 0; i < pieces; ++i) {
        BaseEntity* top = tower->GetLastEntityOnTower();
        Food* food = Spawn();
        food->transform()->SetPosition(top->transform()->position() + Vector3::up() * CurrentTheme::heightFood());
        food->gameObject()->SetActive(true);
        food->iTouchedTower = true;
        food->AddToTower(*top);
    }
}

// New pieces enter at the spawn height as the spawner drops them; the first ones fill the air.
void BusyRun::KeepFalling()
{
    std::erase_if(falling_, [](const engine::Ref<Food>& f) {
        return !f || f->iTouchedTower || f->transform()->localPosition().y < GP::defaultPosV3Plate.y;
    });
    const float border = SpawnerController::borderHorizontalEntity;
    const float top = SpawnerController::spawnYEntity, bottom = GP::defaultPosV3Plate.y + 60.f;
    while (static_cast<int>(falling_.size()) < shape_.falling) {
        Food* food = Spawn();
        float side = engine::Random::value() < 0.5f ? -1.f : 1.f;
        float x = side * engine::Random::Range(border * kLaneFrom, border);
        float y = frame_ == 0 ? engine::Random::Range(bottom, top) : top;
        food->transform()->SetLocalPosition({x, y, 0.f});
        food->gameObject()->SetActive(true);
        falling_.emplace_back(food);
    }
}

void BusyRun::MoveFinger()
{
    float phase = static_cast<float>(frame_ % kSweepFrames) / kSweepFrames * 6.2831853f;
    engine::Input::QueueTouchMove(kFinger, FingerAt(0.5f + kSweep * std::sin(phase)));
}

void BusyRun::Frame()
{
    MoveFinger();
    KeepFalling();
    scene_.Tick();
    ++frame_;
}

int BusyRun::towerPieces() const { return TowerController::inst ? TowerController::inst->GetCountEntityOnTower() : 0; }

int BusyRun::tableSandwiches() const
{
    int n = 0;
    if (TableController::inst)
        for (const auto& eat : TableController::inst->listEatFood) n += eat ? 1 : 0;
    return n;
}

int BusyRun::piecesInAir() const
{
    int n = 0;
    if (auto* spawner = SpawnerController::inst; spawner && spawner->parentEntity)
        for (Food* f : spawner->parentEntity->GetComponentsInChildren<Food>()) n += f->iOnTower ? 0 : 1;
    return n;
}

bool BusyRun::playing() const { return MainLogic::inst && MainLogic::inst->isPlayGame; }
