/*
 * Judges a falling piece that meets the plate, then links it into the stack or throws it off.
 * OnTriggerEnter passes a contact to TriggerContact, which compares the piece with the current top
 * of the tower and calls AddToTower or BouncedOffTower. Stacked pieces form a chain through
 * underFood and upFood, along which SetNewPosition carries the plate's movement upwards. The flags
 * iTouchedTower, iCalculated and entityForEndSandwichUsed keep a piece from being judged, counted
 * as a miss or used to move sandwiches twice.
 */
#include "game/entities/BaseEntity.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "game/core/GP.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TowerController.h"
#include "game/play/ScoreController.h"
#include "game/screens/CurrentTheme.h"
#include "game/screens/Helper.h"
#include "game/spawn/SpawnerController.h"
#include <cmath>

using engine::Vector3;

namespace {
void ResetMultiplier()
{
    if (ScoreController::inst) ScoreController::inst->SetCurrentScore(false);
}
} // namespace

void BaseEntity::OnTriggerEnter(engine::Collider& other)
{
    engine::Transform* holder = other.transform()->parent();
    BaseEntity* found = holder ? holder->gameObject()->GetComponent<BaseEntity>() : nullptr;
    // Colliders sit on child objects, so the entity is looked up on the collider's parent.
    // iTouchedTower lets a piece be judged once although the plate has several colliders.
    if (found && gameObject()->name() == "Plate" && !found->iTouchedTower) TriggerContact(*found, other);
}

void BaseEntity::TriggerContact(BaseEntity& other, engine::Collider& collider)
{
    TowerController* tower = TowerController::inst;
    // The piece is measured against the top of the stack, not the plate; without a tower or a top
    // entity this one stands in.
    BaseEntity* last = tower ? tower->GetLastEntityOnTower() : this;
    if (!last) last = this;
    bool passes = other.CheckStackPosition(*last) || collider.gameObject()->name() == "colliderFork";
    if (!other.isFork()) {
        if (passes && (!tower || tower->LastItemIsGood())) {
            other.iTouchedTower = true;
            other.AddToTower(*last);
        } else {
            other.CalculatedThisFood();
            BouncedOffTower(other);
        }
        return;
    }
    // A fork is thrown off either way; the multiplier is lost only if it hit within reach or with
    // its tine.
    if (passes) {
        ResetMultiplier();
        if (collider.gameObject()->name() == "colliderFork") {
            engine::Debug::Log("TowerTochedFork");
            if (PlayerController::inst) PlayerController::inst->TowerTochedFork();
            ResetMultiplier();
        }
    }
    BouncedOffTower(other);
}

bool BaseEntity::CheckStackPosition(const BaseEntity& last) const
{
    TowerController* tower = TowerController::inst;
    int32_t onTower = tower ? tower->countFoodInTower : 0;
    float tolerance = onTower < 1 ? GP::deltaForStackPlate : GP::deltaForStackEntity;
    if (isFork()) tolerance *= 5.f;
    Vector3 mine = transform()->position(), top = last.transform()->position();
    // The piece may hang less than one food height below the top: with a height of 6 and the top
    // at 30, y = 25 passes and y = 24 does not.
    return std::fabs(mine.x - top.x) <= tolerance && mine.y + CurrentTheme::heightFood() > top.y;
}

void BaseEntity::AddToTower(BaseEntity& last)
{
    TowerController* tower = TowerController::inst;
    deltaXForUnderEntity = 0.f;
    if (GP::useTowerWiggle && tower && tower->countFoodInTower != 0) {
        float side = tower->plate && tower->plate->transform()->position().x > transform()->position().x ? 1.f : -1.f;
        deltaXForUnderEntity = engine::Random::value() * CurrentTheme::deltaRandomForX() * side;
    }
    SetDebugText("");
    iOnTower = true;
    last.upFood = this;
    underFood = &last;
    if (boxCollider) boxCollider->SetEnabled(false);
    if (tower) tower->AddFoodToTower(this, false);
    MoveSandwichOnce(*this, "");
}

void BaseEntity::MoveSandwichOnce(BaseEntity& closing, const std::string& why)
{
    // Reached from a catch, a bounce and a fall past the plate; the flag is set before the
    // strategy is called, so the first of them wins.
    if (!closing.entityForEndSandwich || closing.entityForEndSandwichUsed) return;
    closing.entityForEndSandwichUsed = true;
    if (!why.empty()) engine::Debug::Log(why + closing.gameObject()->name());
    if (auto* strategy = SpawnerController::Strategy()) strategy->MoveSandwiches(closing.countNeedScore);
}

void BaseEntity::BouncedOffTower(BaseEntity& other)
{
    MoveSandwichOnce(other, "BouncedOffTower -СКИДЫВАЮ ");
    other.gameObject()->SetLayer(kBouncedLayer);
    // Stops Food's own fall as well as a second judgement; from here the override of
    // BouncedOffTower moves the piece.
    other.iTouchedTower = true;
    other.BouncedOffTower();
}

void BaseEntity::SetPause(bool value)
{
    isPause = value;
    if (rigidbody) rigidbody->isKinematic = value;
}

// Out of the play at once: it is destroyed at the end of the frame, and until then it must
// neither fall nor meet the stack (it would leave an empty place in it).
void BaseEntity::ReturnToPool()
{
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

float BaseEntity::PieceHeight() const
{
    return indexInTower == 1 ? CurrentTheme::heightFood() + 2.f : CurrentTheme::heightFood();
}

void BaseEntity::HardSetPosition()
{
    if (!underFood) return;
    transform()->SetPosition(underFood->transform()->position() + Vector3::up() * PieceHeight());
}

void BaseEntity::CalculatedThisFood()
{
    if (iCalculated) return;
    iCalculated = true;
    if (ScoreController::inst) ScoreController::inst->ShowGoodText(false, transform()->position(), false);
    ResetMultiplier();
}

Vector3 BaseEntity::StackTarget() const
{
    TowerController* tower = TowerController::inst;
    Vector3 base = tower && tower->plate ? tower->plate->transform()->position() : Vector3{};
    // Place 1 rests directly on the plate's height; with a food height of 6, place 3 sits 2 * 6 =
    // 12 above that.
    return base + Vector3::up() * (static_cast<float>(indexInTower - 1) * CurrentTheme::heightFood()) +
           Vector3::up() * GP::heightPlate + Vector3::right() * deltaXForUnderEntity;
}

void BaseEntity::SetNewPosition()
{
    TowerController* tower = TowerController::inst;
    needPosition = StackTarget();
    maxDeltaWiggle = tower ? tower->GetWiggleXforIndex(indexInTower) : 0.f;
    Vector3 pos = transform()->position();
    // Only the excess over the allowed lag is taken away: target 10, limit 2 and x = 15 give 12, x
    // = 5 gives 8.
    if (std::fabs(pos.x - needPosition.x) > maxDeltaWiggle) {
        pos.x = needPosition.x < pos.x ? needPosition.x + maxDeltaWiggle : needPosition.x - maxDeltaWiggle;
        transform()->SetPosition(pos);
    }
    // Pieces deep under the top get no lag at all and snap to their target.
    if (tower && tower->countFoodInTower - indexInTower > GP::maxCountWiggleXForTower)
        transform()->SetPosition({needPosition.x, needPosition.y, pos.z});
    if (upFood) upFood->SetNewPosition();
}

AllTypeEntity BaseEntity::GetRandomTypeEntity(AllTypeEntity last)
{
    const std::vector<AllTypeEntity>* middles =
        Helper::inst ? &Helper::inst->currentFoodInfoInTypeTheme.midlleListTypeEntity : nullptr;
    if (!middles || middles->empty()) {
        engine::Debug::LogError("GetRandomTypeEntity: the theme has no middle pieces");
        return last;
    }
    bool anyOther = false;
    // Makes sure a different kind exists; otherwise the loop below would never end on a list
    // holding only `last`.
    for (AllTypeEntity k : *middles) anyOther = anyOther || k != last;
    if (!anyOther) return middles->front(); // one kind only: it has to repeat
    AllTypeEntity pick;
    do {
        pick = (*middles)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(middles->size())))];
    } while (pick == last);
    return pick;
}
