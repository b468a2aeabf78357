/*
 * Carries one piece from its spawn to its place in the stack or out of play, and times when it
 * reaches the catch level. The managed update lets an untouched piece fall and pushes it out of
 * the stack's sides, or makes a caught one follow the stack; then it checks whether the piece has
 * fallen past. Contacts judged in BaseEntity switch between these states by calling AddToTower or
 * BouncedOffTower. The arrival is logged at most once, either when a step crosses the level or by
 * projection if the fall ends above it.
 */
#include "game/entities/Food.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "game/core/GP.h"
#include "game/core/UpdateManager.h"
#include "game/entities/ArrivalLog.h"
#include "game/entities/TowerController.h"
#include "game/run/MainLogic.h"
#include "game/screens/Helper.h"
#include <cmath>

using engine::Vector3;

namespace {
bool IsStackSide(const std::string& name)
{
    return name == "colliderPlate" || name == "inclinedCollider" || name == "hardPlateCollider";
}

float PlateX()
{
    TowerController* tower = TowerController::inst;
    return tower && tower->plate ? tower->plate->transform()->position().x : 0.f;
}

float PlateY()
{
    TowerController* tower = TowerController::inst;
    return tower && tower->plate ? tower->plate->transform()->position().y : GP::defaultPosV3Plate.y;
}
} // namespace

void Food::OnEnable() { UpdateManager::UpdateThis[FrameSlot::fallingFood].Add(this, &Food::UpdateFromManager); }

void Food::OnDisable() { UpdateManager::UpdateThis[FrameSlot::fallingFood].Remove(this, &Food::UpdateFromManager); }

void Food::SetDebugText(const std::string&) { }

void Food::SetTypeEntity(AllTypeEntity kind)
{
    BuildView(kind);
    if (kind == AllTypeEntity::fork) {
        if (forkCollider) forkCollider->gameObject()->SetActive(true);
        if (boxCollider) {
            boxCollider->transform()->SetLocalPosition(Vector3::up() * 40.7f);
            boxCollider->transform()->SetLocalScale({17.41352f, 112.3179f, 19.52246f});
        }
    } else if (boxCollider) {
        boxCollider->transform()->SetLocalPosition(Vector3::zero());
        boxCollider->transform()->SetLocalScale({46.56f, 5.9f, 46.56f});
    }
    typeEntity = kind;
}

void Food::BuildView(AllTypeEntity kind)
{
    const ViewBlock* record = Helper::inst ? Helper::inst->GetViewModelByType(kind) : nullptr;
    if (!record || !view) return; // the lookup has reported it; the piece has no model
    viewEntity = engine::Instantiate(record->viewEntity, view);
    viewEntity->transform()->SetLocalPosition(Vector3::up() * record->positionYInView);
    if (record->UsesOwnScale()) viewEntity->transform()->SetLocalScale(Vector3::one() * record->scaleInView);
    if (auto* mesh = viewEntity->GetComponentInChildren<engine::MeshRenderer>(true)) {
        mesh->SetShadowCastingMode(engine::ShadowCastingMode::Off);
        mesh->SetReceiveShadows(false);
        mesh->gameObject()->SetLayer(kModelLayer);
    }
}

void Food::AddToTower(BaseEntity& lastEntity)
{
    // Runs before the tower takes the piece over, while its height is still that of the fall.
    ProjectArrival();
    BaseEntity::AddToTower(lastEntity);
}

void Food::UpdateFromManager()
{
    if (isPause) return;
    float dt = engine::Time::deltaTime();
    if (!underFood) {
        // A rejected piece has no underFood either; iTouchedTower keeps it out of Fall, since its
        // rigidbody moves it.
        if (!iOnTower && !iTouchedTower) Fall(dt);
        FixPositionByTower();
    } else if (iOnTower) {
        FollowTower(dt);
    }
    CheckFallPast();
}

void Food::Fall(float dt)
{
    float before = transform()->localPosition().y;
    transform()->SetLocalPosition(transform()->localPosition() + Vector3::down() * (dt * speedFalling));
    RecordArrival(before, transform()->localPosition().y);
}

void Food::RecordArrival(float yBefore, float yAfter)
{
    double now = ArrivalLog::Now();
    const bool first = std::isnan(lastClock_);
    // timeSpawn stands in for the missing previous reading, so a crossing in the very first step
    // can be timed.
    double previous = first ? timeSpawn : lastClock_;
    lastClock_ = now;
    // A clock that stood still or ran back while the piece fell (the music stopped, rewound
    // under a held piece, or at the end of its clip) cannot time this fall: it stays untimed.
    // The first step may share its frame with the spawn.
    if (now < previous || (now == previous && !first)) clockStopped_ = true;
    float level = ArrivalLog::kCatchLevelY;
    if (isFork() || clockStopped_ || !std::isnan(arrivalTime_) || yBefore < level || yAfter > level ||
        yBefore == yAfter)
        return;
    // Linear share of the step: from 6 above the level to 2 below gives 6 / 8 = 0.75, so a clock
    // going from 10.00 to 10.04 yields 10.03.
    double part = (yBefore - level) / (yBefore - yAfter);
    arrivalTime_ = previous + (now - previous) * part;
    ArrivalLog::Record(indexInBit, arrivalTime_);
}

void Food::ProjectArrival()
{
    float y = transform()->localPosition().y;
    if (isFork() || clockStopped_ || !std::isnan(arrivalTime_) || y < ArrivalLog::kCatchLevelY || speedFalling <= 0.f)
        return;
    // Stopped above the catch level (a tall stack): when a straight fall would have reached it.
    double from = std::isnan(lastClock_) ? timeSpawn : lastClock_;
    // 30 units above the level at a speed of 60 adds 0.5 s to the last clock reading.
    arrivalTime_ = from + (y - ArrivalLog::kCatchLevelY) / speedFalling;
    ArrivalLog::Record(indexInBit, arrivalTime_);
}

void Food::FixPositionByTower()
{
    if (iOnTower) return;
    maxDistance_ = 200.f;
    offSetDistance_ = 300.f;
    rayScale = Vector3::one();
    // The cast begins 300 units outside the piece, on its side of the plate, and runs back towards
    // it. A plate collider met before 300 units covers the piece, which is pushed outwards by the
    // difference: a hit at 290 moves it by 10. Start and direction come from the previous call; on
    // the first one lastFactor is 0 and so is the push.
    auto hit = engine::Physics::BoxCast(lastPosition, rayScale, Vector3::right() * lastFactor,
                                        maxDistance_ + offSetDistance_, layerMask);
    if (hit && IsStackSide(hit->collider->gameObject()->name()) && hit->distance < offSetDistance_)
        transform()->Translate(Vector3::right() * (-lastFactor * (offSetDistance_ - hit->distance)));
    Vector3 pos = transform()->position();
    lastFactor = pos.x > PlateX() ? -1.f : 1.f;
    lastPosition = pos - Vector3::right() * (lastFactor * offSetDistance_);
}

Vector3 Food::FollowTarget() const
{
    if (GP::useTowerWiggle) return StackTarget();
    return underFood->transform()->position() + Vector3::up() * PieceHeight();
}

void Food::FollowTower(float dt)
{
    pos_ = FollowTarget();
    deltaPos_ = pos_ - transform()->position();
    if (std::fabs(deltaPos_.x) <= GP::floatZero && std::fabs(deltaPos_.y) <= GP::floatZero) return;
    float speed = TowerController::inst ? TowerController::inst->GetConnectSpeedEntityForIndex(indexInTower)
                                        : GP::speedConnectEntityTower;
    deltaInUpdate_ = deltaPos_ * (dt * speed);
    finalDelta = deltaInUpdate_;
    // Long frames must not overshoot: 4 units away, dt 0.1 and speed 15 would move 6, so the step
    // is cut to 4.
    if (std::fabs(finalDelta.x) > std::fabs(deltaPos_.x)) finalDelta.x = deltaPos_.x;
    if (std::fabs(finalDelta.y) > std::fabs(deltaPos_.y)) finalDelta.y = deltaPos_.y;
    transform()->Translate(finalDelta);
}

void Food::CheckFallPast()
{
    float y = transform()->localPosition().y;
    // Food below the plate's resting height is a miss, counted once through iCalculated; a fork
    // that passes costs nothing.
    if (y < GP::defaultPosV3Plate.y && !iOnTower && !iCalculated && !isFork()) {
        MoveSandwichOnce(*this, "пролетела полностью мимо СКИДЫВАЮ ");
        CalculatedThisFood();
    }
    if (y < GP::destroyYEntity && !iOnTower) {
        ReturnToPool();
        return;
    }
    if (MainLogic::HardStopInForce() && !iOnTower) ReturnToPool();
}

float Food::GetFactorWind()
{
    // Below the plate the last side is kept, so a plate moving across overhead cannot turn the
    // piece around.
    if (transform()->position().y < PlateY()) return lastFactorWind;
    lastFactorWind = transform()->position().x > PlateX() ? 1.f : -1.f;
    return lastFactorWind;
}

void Food::BouncedOffTower()
{
    ProjectArrival();
    if (boxCollider) boxCollider->isTrigger = false;
    if (!rigidbody) rigidbody = gameObject()->AddComponent<engine::Rigidbody>();
    rigidbody->useGravity = true;
    rigidbody->mass = 1.f;
    rigidbody->drag = 0.f;
    rigidbody->angularDrag = 0.1f;
    rigidbody->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
    // To the right of the plate this is (100, -120, 10): away from the stack and down.
    rigidbody->SetVelocity(Vector3{GetFactorWind(), -1.2f, 0.1f} * 100.f);
    StartCoroutine(IEnumAddForceDown());
}

engine::Routine Food::IEnumAddForceDown()
{
    // Renews the velocity ten times a second, so gravity and collisions change the flight only
    // briefly; the loop has no exit of its own.
    while (true) {
        if (rigidbody) rigidbody->SetVelocity(Vector3{GetFactorWind(), -1.2f, 0.1f} * 100.f);
        co_await engine::WaitForSeconds{0.1f};
    }
}
