/*
 * Keeps the caught pieces from the bottom up and moves them as one body when a sandwich is done.
 * CollectMove copies them to listMove, StackOnBottom parents them to the lowest piece, Unlink cuts
 * their links, and Deliver records them on a table plate. MoveSandwichToTable flies the bottom
 * piece away and clears the player's plate for the next sandwich; MoveLastPlateToTable sends the
 * plate along and turns touch control off. SetPause passes a pause to both the plate and the
 * running flight.
 */
#include "game/entities/TowerController.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GP.h"
#include "game/entities/EatFood.h"
#include "game/entities/PlayerController.h"
#include "game/entities/TableController.h"
#include "game/play/GUIUpStars.h"
#include "game/play/RotateController.h"
#include "game/play/ScoreController.h"
#include "game/play/TouchController.h"
#include "game/run/MainLogic.h"
#include "game/screens/CurrentTheme.h"
#include <cmath>

using engine::Vector3;

void TowerController::Awake() { inst = this; }

void TowerController::Start()
{
    if (MainLogic::inst) {
        MainLogic::inst->actionOnPause.Add(this, &TowerController::SetPause);
        // Remembered so that OnDestroy removes the handler only if it was added.
        listensToPause_ = true;
    }
}

void TowerController::OnDestroy()
{
    if (listensToPause_ && MainLogic::inst) MainLogic::inst->actionOnPause.Remove(this, &TowerController::SetPause);
    if (inst == this) inst = nullptr;
}

void TowerController::StartFromController()
{
    if (!plate) {
        engine::Debug::LogError("TowerController: no plate to start the run with");
        return;
    }
    engine::Transform* p = plate->transform();
    if (TableController::inst) p->SetParent(TableController::inst->parentForEntity);
    plate->gameObject()->SetName("Plate");
    // The plate's component stays off until the tween ends, so that its own movement does not
    // compete with the flight. The Ref covers a plate destroyed on the way.
    engine::Ref<Plate> target = plate;
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalMove(p, GP::defaultPosV3Plate, GP::timeStartMovePlate))
        .Join(engine::DORotate(p, GP::defaultAngelV3Plate, GP::timeStartMovePlate))
        .OnComplete([target] {
            if (target) target->SetEnabled(true);
        });
    if (TouchController::inst) TouchController::inst->EnableControl(true);
}

void TowerController::AddFoodToTower(BaseEntity* entity, bool isPlate)
{
    if (isPlate || !entity) return;
    listFoodTower.emplace_back(entity);
    countFoodInTower = static_cast<int32_t>(listFoodTower.size());
    // Places count from 1, so the lowest piece has index 1.
    entity->indexInTower = countFoodInTower;
    // A fork takes a place in the list but brings no score, no sinking and no collider growth of
    // its own. The next food still counts it in the height.
    if (entity->isFork()) return;
    GrowColliders(countFoodInTower);
    if (plate) plate->AddToPlate();
    if (PlayerController::inst) PlayerController::inst->TowerAddFood();
}

void TowerController::GrowColliders(int32_t n)
{
    if (!plate || !plate->boxCollider) return;
    float h = CurrentTheme::heightFood();
    engine::Transform* box = plate->boxCollider->transform();
    // The centre lies at half the stack's height so that the box grows upwards from the plate:
    // with h = 10 and n = 4 it sits at 20 and is scaled to 40.
    box->SetLocalPosition(Vector3::up() * (h * static_cast<float>(n) * 0.5f));
    Vector3 world = box->position();
    // The offset was made in the parent's space, which may be tilted, so the world z is set back
    // to the plate's.
    box->SetPosition({world.x, world.y, plate->transform()->position().z});
    box->SetLocalScale({plate->defaultScale.x * 0.7f, h * static_cast<float>(n), plate->defaultScale.z * 0.7f});
    if (plate->inclinedCollider)
        plate->inclinedCollider->SetPosition(box->position() + Vector3::up() * (box->localScale().y * 0.5f + 2.f));
}

// An empty stack answers with the plate itself, so the first piece has something to land on. The
// result is null only when there is no plate either or the top piece is gone.
BaseEntity* TowerController::GetLastEntityOnTower() const
{
    if (!listFoodTower.empty()) return listFoodTower.back().get();
    return plate.get();
}

// Only the upper part of a tall stack sways. If N were 5, W 10 and the count 8, indexes 0 to 2
// would give 0, index 3 would give 2 and index 7 would give 10. The power then bends this line:
// with an exponent of 2, the value 2 becomes 0.4.
float TowerController::GetWiggleXforIndex(int32_t index) const
{
    const int32_t N = GP::maxCountWiggleXForTower;
    const float W = GP::maxWiggleX;
    int32_t n = countFoodInTower;
    float a;
    if (n < N)
        a = W / static_cast<float>(N) * static_cast<float>(index);
    else if (index < n - N)
        a = 0.f;
    else
        a = W / static_cast<float>(N) * static_cast<float>(index + 1 - (n - N));
    return std::pow(a / W, GP::wiggleFactor2) * W;
}

// Gives full speed low in the stack and less towards the top. If N were 5, S 10 and the count 8,
// indexes up to 4 would get 10, index 5 would get 8 and index 8 would get 2, before the power
// lowers the values between 0 and S.
float TowerController::GetConnectSpeedEntityForIndex(int32_t index) const
{
    const int32_t N = GP::maxCountWiggleXForTower;
    const float S = GP::speedConnectEntityTower;
    int32_t n = countFoodInTower;
    float s;
    if (n < N)
        s = S - S / static_cast<float>(N) * static_cast<float>(index - 1);
    else if (n - N >= index)
        s = S;
    else
        s = S - S / static_cast<float>(N) * static_cast<float>(index - 1 - (n - N));
    // A negative base with a fractional exponent gives NaN, so s is cut off at zero first. The
    // minimum below then keeps high pieces from standing still.
    float result = std::pow(std::max(s, 0.f) / S, GP::wiggleFactor2) * S;
    return std::max(result, GP::minSpeedConnectEntityTower);
}

void TowerController::CollectMove(bool stopAtMissing)
{
    listMove.clear();
    for (auto& entry : listFoodTower) {
        if (!entry) {
            // A sandwich in play ends at the gap, while the final delivery passes over it and
            // takes the pieces above.
            if (!stopAtMissing) continue;
            engine::Debug::LogError("baseEntity == null");
            break;
        }
        if (auto* tilt = entry->GetComponent<RotateController>()) tilt->SetEnabled(false);
        listMove.push_back(entry);
    }
}

// Needs a filled listMove, since front() is read at once; both callers check this. Afterwards,
// moving the lowest piece carries the others.
void TowerController::StackOnBottom()
{
    engine::Transform* bottom = listMove.front()->transform();
    for (size_t i = 1; i < listMove.size(); ++i) listMove[i]->transform()->SetParent(bottom);
}

void TowerController::Unlink()
{
    if (plate) plate->upFood = nullptr;
    for (auto& piece : listMove) piece->upFood = piece->underFood = nullptr;
}

// An empty listMove is allowed: currentFood is then 0, and food and lastFood are not assigned
// here.
EatFood* TowerController::Deliver(engine::Transform* tablePlate, int32_t needFood)
{
    auto* eat = tablePlate->gameObject()->AddComponent<EatFood>();
    eat->needFood = needFood;
    eat->currentFood = static_cast<int32_t>(listMove.size());
    if (!listMove.empty()) {
        eat->food = listMove.front()->transform();
        eat->lastFood = listMove.back()->transform();
    }
    return eat;
}

void TowerController::MoveSandwichToTable(int32_t needFood)
{
    engine::Transform* free = TableController::inst ? TableController::inst->GetEmptyPlateOnTable(false) : nullptr;
    if (!free) return; // the sandwich stays on the stack; the next completion tries again
    CollectMove(true);
    if (!listMove.empty()) listMove.back()->HardSetPosition();
    listFoodTower.clear();
    if (listMove.empty()) return;
    StackOnBottom();
    Unlink();
    EatFood* eat = Deliver(free, needFood);
    // Called before the flight begins, while lastFood is still at the top of the stack, so the
    // text gets that position.
    if (ScoreController::inst)
        ScoreController::inst->ShowGoodText(true, eat->lastFood->position(), eat->currentFood == needFood);
    eat->Setup();
    TableController::inst->AddFoodOnTable(eat);

    engine::Transform* bottom = listMove.front()->transform();
    bottom->SetParent(free);
    float p = plate ? plate->transform()->localPosition().x : 0.f;
    int r = engine::Random::Range(-50, 50);
    int c = engine::Random::Range(130, 210);
    // The sandwich leaves on the side where the plate stands, and near the middle chance decides.
    // A plate at x = -80 is below any r and sends it left; one at 60 is above any r and sends it
    // right.
    Vector3 flight{p < static_cast<float>(r) ? -static_cast<float>(c) : static_cast<float>(c), -370.f, -320.f};
    engine::Ref<engine::GameObject> tablePlate = free->gameObject();
    sandwichDoJump_ = engine::Tweens::NewSequence();
    sandwichDoJump_.Append(engine::DOMove(bottom, flight, GP::timeMoveFromPlate * 0.5f, true))
        .Append(engine::DOLocalMove(bottom, Vector3::up() * GP::heightPlate, GP::timeMoveFromPlate * 0.2f, true))
        .Join(engine::DOLocalRotate(bottom, Vector3::zero(), 2.f))
        .OnComplete([tablePlate] {
            // During a run the landed plate is hidden again. SetActiveAllEatFood brings such
            // plates back for the final table.
            bool playing = MainLogic::inst && MainLogic::inst->isPlayGame;
            if (tablePlate && playing && !MainLogic::HardStopInForce()) tablePlate->SetActive(false);
        });
    if (plate) {
        plate->ClearPlate();
        plate->ResetColliders();
    }
}

void TowerController::MoveLastPlateToTable(int32_t needFood)
{
    CollectMove(false);
    listFoodTower.clear();
    if (!listMove.empty()) {
        listMove.back()->HardSetPosition();
        StackOnBottom();
    }
    if (plate) plate->upFood = nullptr;
    if (!listMove.empty()) {
        // Here the pieces hang from the player's plate, so the single tween of the plate below
        // brings the whole stack to its spot.
        if (plate) listMove.front()->transform()->SetParent(plate->transform());
        Unlink();
    }
    if (plate) {
        plate->SetEnabled(false);
        plate->ClearPlate();
        plate->ResetColliders();
    }
    TableController* table = TableController::inst;
    if (!table) return;
    // The table plate is hidden because the player's plate takes its place.
    engine::Transform* spot = table->GetEmptyPlateOnTable(true);
    if (!spot) {
        engine::Debug::LogError("emptyPosOnTable == null ");
        if (table->listPlates.empty()) return; // nothing to put the plate on
        spot = table->listPlates.back()->transform();
    }
    EatFood* eat = Deliver(spot, needFood);
    eat->Setup();
    table->SetActiveAllEatFood();
    table->AddFoodOnTable(eat);
    if (TouchController::inst) TouchController::inst->EnableControl(false);
    if (plate) {
        engine::Transform* p = plate->transform();
        p->SetParent(spot);
        engine::Tweens::NewSequence()
            .Append(engine::DOLocalMove(p, Vector3::zero(), 1.f))
            .Join(engine::DOLocalRotate(p, Vector3::zero(), 1.f));
    }
    // Has to come before CheckForEmptyFoodOnTable, which puts the flying sandwich on its plate; a
    // live tween would pull it away again.
    sandwichDoJump_.Kill();
    table->CheckForEmptyFoodOnTable();
    if (GUIUpStars::inst) GUIUpStars::inst->SetActiveBtnPause(false);
}

void TowerController::ClearAll()
{
    for (auto& entry : listFoodTower)
        if (entry) engine::Object::Destroy(entry->gameObject());
    listFoodTower.clear();
    countFoodInTower = 0;
}

void TowerController::Resets()
{
    ClearAll();
    if (!plate) return;
    plate->Resets();
    engine::Object::Destroy(plate->gameObject());
    // The tower has no plate until TableController::GenerationStartingPlate hands over a new one.
    // StartFromController before that logs an error and does nothing.
    plate = nullptr;
}

void TowerController::SetPause(bool pause, bool /*reverseSound*/)
{
    if (plate) plate->isPause = pause;
    if (!sandwichDoJump_.IsActive()) return;
    if (pause)
        sandwichDoJump_.Pause();
    else
        sandwichDoJump_.Play();
}
