/*
 * Carries the table through a run. GenerationStartingPlate builds the opening pile and gives its
 * top plate to the tower, the plate coroutine replaces the rest with one plate per sandwich, and
 * GetEmptyPlateOnTable hands those out in order. Deliveries gather in listEatFood, and when
 * CheckFood finds none of them untaken it schedules the result window once. Resets empties both
 * lists and sets the index and the final flag back together.
 */
#include "game/entities/TableController.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GP.h"
#include "game/entities/EatFood.h"
#include "game/entities/TowerController.h"
#include "game/play/GameView.h"
#include "game/screens/CurrentTheme.h"
#include "game/screens/GUIResultWindow.h"
#include <algorithm>

using engine::Vector3;

void TableController::Awake() { inst = this; }

void TableController::OnDestroy()
{
    if (inst == this) inst = nullptr;
}

void TableController::Start()
{
    listPointOnTable.clear();
    if (parentPointOnTable) {
        for (engine::Transform* t : parentPointOnTable->GetComponentsInChildren<engine::Transform>(true)) {
            // The search returns the parent along with its children, and the parent is not a place
            // for a plate. The children serve as position markers, so their meshes are switched
            // off.
            if (t == parentPointOnTable) continue;
            listPointOnTable.push_back(t);
            if (auto* mesh = t->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
        }
    }
    if (tree) {
        // Saved before the first sway, because TryWind measures each target from these values.
        // Measuring from the current pose would let the offsets add up and the tree drift away.
        defaultPosTree = tree->localPosition();
        defaultScaleTree = tree->localScale();
        TryWind();
    }
    GenerationStartingPlate(true);
}

// Picks a random offset in x and z for position and scale, takes 8 seconds to reach it, then calls
// itself from OnComplete, so the sway goes on without an update method. The Ref lets the callback
// notice a destroyed controller and end the chain.
void TableController::TryWind()
{
    if (!tree) return;
    engine::Ref<TableController> self = this;
    Vector3 pos = defaultPosTree + Vector3{20.f * engine::Random::value(), 0.f, 20.f * engine::Random::value()};
    Vector3 scale = defaultScaleTree + Vector3{0.3f * engine::Random::value(), 0.f, 0.3f * engine::Random::value()};
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalMove(tree, pos, 8.f).SetEase(easeForTree))
        .Join(engine::DOScale(tree, scale, 8.f).SetEase(easeForTree))
        .SetTarget(tree, [self] { return static_cast<bool>(self); })
        .OnComplete([self] {
            if (self) self->TryWind();
        });
}

void TableController::SetTreeByTheme(TypeTheme theme)
{
    // A theme numbered above 4 leaves the trees as they are. One up to 4 that matches none of the
    // three hides them all.
    if (static_cast<int32_t>(theme) > 4) return;
    auto show = [](engine::GameObject* go, bool on) {
        if (go) go->SetActive(on);
    };
    show(treeSNDW, theme == TypeTheme::SNDW);
    show(treeSUSHI, theme == TypeTheme::SUSHI);
    show(treeFRUIT, theme == TypeTheme::FRUIT);
}

Plate* TableController::ClonePlate(const std::string& suffix)
{
    engine::GameObject* go = engine::Instantiate(plateTemplate);
    if (!go) return nullptr;
    go->SetName(go->name() + suffix);
    Plate* plate = go->GetComponent<Plate>();
    // Copies start with their Plate component off. TowerController::StartFromController turns it
    // on again for the one plate that carries the stack, after that plate has reached its place.
    if (plate) plate->SetEnabled(false);
    return plate;
}

Vector3 TableController::PlacePosition(size_t index) const
{
    // An index past the last marker falls back to the position of parentForPlates, or to the zero
    // vector when that is not set.
    if (index < listPointOnTable.size()) return listPointOnTable[index]->position();
    return parentForPlates ? parentForPlates->position() : Vector3{};
}

void TableController::GenerationStartingPlate(bool first)
{
    Vector3 previous;
    for (int i = 1; i <= 4; ++i) {
        Plate* plate = ClonePlate(std::to_string(i - 1));
        if (!plate) {
            engine::Debug::LogError("TableController: the plate template has no Plate");
            return;
        }
        engine::Transform* t = plate->transform();
        // With first set, each plate starts from the one before, so the steps add up: for an
        // upright template and food height h, the plates stand h, 3h + 5, 6h + 10 and 10h + 15
        // above the first place. Otherwise they start from that place and stand at h, 2h, 3h and
        // 4h.
        t->SetPosition(first && i > 1 ? previous + Vector3::up() * 5.f : PlacePosition(0));
        t->Translate(t->up() * (CurrentTheme::heightFood() * static_cast<float>(i)));
        previous = t->position();
        plate->gameObject()->SetActive(true);
        t->SetParent(parentForPlates);
        t->SetLocalEulerAngles({28.f, 88.f, 88.f});
        listPlates.emplace_back(plate);
    }
    // The fourth plate becomes the tower's. It leaves listPlates so that neither the plate
    // coroutine nor Resets destroys it with the pile.
    if (TowerController::inst) TowerController::inst->plate = listPlates.back();
    listPlates.pop_back();
}

engine::Routine TableController::IEnumGenerationPlatesForSandwiches(int32_t count)
{
    // The wait equals the time of the table's move and of the tower plate's flight, so the opening
    // pile stays in view until both have had time to finish.
    co_await engine::WaitForSeconds{GP::timeStartMovePlate};
    for (auto& plate : listPlates)
        if (plate) engine::Object::Destroy(plate->gameObject());
    listPlates.clear();
    // Each plate needs its own marker, so 12 sandwiches on a table with 8 markers get 8 plates.
    count = std::min(count, static_cast<int32_t>(listPointOnTable.size()));
    for (int32_t index = 0; index < count; ++index) {
        Plate* plate = ClonePlate(std::to_string(index));
        if (!plate) co_return;
        engine::Transform* t = plate->transform();
        t->SetPosition(PlacePosition(static_cast<size_t>(index)));
        t->Rotate({0.f, static_cast<float>(engine::Random::Range(0, 360)), 0.f});
        plate->gameObject()->SetActive(true);
        t->SetParent(parentForPlates);
        listPlates.emplace_back(plate);
    }
}

// emptyIndex only moves forward here, so a plate is handed out once until Resets. When none is
// left the result is null: MoveSandwichToTable then keeps the sandwich on the stack, and
// MoveLastPlateToTable turns to the last plate in the list.
engine::Transform* TableController::GetEmptyPlateOnTable(bool needHidePlate)
{
    while (emptyIndex < static_cast<int32_t>(listPlates.size())) {
        Plate* plate = listPlates[static_cast<size_t>(emptyIndex++)].get();
        if (!plate) continue; // a plate destroyed from outside is skipped
        if (needHidePlate) plate->SetViewEntity(false);
        return plate->transform();
    }
    return nullptr;
}

void TableController::AddFoodOnTable(EatFood* eatFood) { listEatFood.emplace_back(eatFood); }

void TableController::SetActiveAllEatFood()
{
    for (auto& eat : listEatFood)
        if (eat) eat->gameObject()->SetActive(true);
}

void TableController::CheckForEmptyFoodOnTable()
{
    int32_t total = 0;
    for (size_t i = 0; i < listEatFood.size(); ++i) {
        EatFood* eat = listEatFood[i].get();
        if (!eat) continue;
        // Sets down each sandwich except the latest delivery, which finishes a flight that
        // MoveLastPlateToTable has just killed. The latest one rides on the player's plate and is
        // moved by that plate's own tween.
        if (i + 1 < listEatFood.size() && eat->food) eat->food->SetLocalPosition(Vector3::up() * GP::heightPlate);
        total += eat->currentFood;
    }
    // With no pieces at all there is nothing to eat, so the entries are marked as taken here.
    // Otherwise CheckFood would return at the first one and the results would not be scheduled.
    if (total != 0) return;
    for (auto& eat : listEatFood)
        if (eat) eat->iTaked = true;
    CheckFood();
}

void TableController::MoveTable(Vector3 position, Vector3 angles, std::function<void()> arrived)
{
    if (!table) return;
    auto move = engine::DOMove(table, position, GP::timeStartMovePlate, true);
    if (arrived) move.OnComplete(std::move(arrived));
    engine::DORotate(table, angles, GP::timeStartMovePlate);
}

void TableController::StartFromController() { SetGameTransformParams(); }

void TableController::SetGameTransformParams()
{
    MoveTable(downTablePositionV3, upTableAngelV3);
    // During play the markers and table plates wait 700 units behind their normal place. The
    // default and final poses slide them back in 0.2 seconds.
    Vector3 pushedBack = startPointPlaneTableOnGame - Vector3::forward() * 700.f;
    if (parentPointOnTable) parentPointOnTable->SetLocalPosition(pushedBack);
    if (parentForPlates) parentForPlates->SetLocalPosition(pushedBack);
}

void TableController::SetDefaultTransformParams()
{
    MoveTable(upTablePositionV3, upTableAngelV3);
    if (parentPointOnTable) engine::DOLocalMove(parentPointOnTable, startPointPlaneTableOnGame, 0.2f);
    if (parentForPlates) engine::DOLocalMove(parentForPlates, startPointPlaneTableOnGame, 0.2f);
}

void TableController::SetFinalShowTransformParams()
{
    if (GameView::inst) GameView::inst->MoveBackgroundFinalShowPos();
    MoveTable(finalTablePositionV3, finalTableAngelV3, [] {
        if (GameView::inst) GameView::inst->ShowTextTap();
    });
    if (parentPointOnTable) engine::DOLocalMove(parentPointOnTable, startPointPlaneTableOnGame, 0.2f);
    if (parentForPlates) engine::DOLocalMove(parentForPlates, startPointPlaneTableOnGame, 0.2f);
}

void TableController::HideAll() { StartCoroutine(IEnumHideAll()); }

engine::Routine TableController::IEnumHideAll()
{
    float sweep = 0.f;
    while (sweep < kSweepEnd) {
        sweep += kSweepSpeed * engine::Time::deltaTime();
        for (auto& ref : listEatFood) {
            EatFood* eat = ref.get();
            // The line is compared with the world z of each sandwich. Marking it as taken before
            // Hide keeps the next frame from choosing it again, and the break lets at most one go
            // per frame, so several already behind the line vanish one after another.
            if (!eat || eat->currentFood <= 0 || eat->iTaked || eat->transform()->position().z >= sweep) continue;
            eat->iTaked = true;
            eat->Hide();
            break;
        }
        co_await engine::NextFrame{};
    }
}

void TableController::CheckFood()
{
    for (auto& eat : listEatFood)
        if (eat && !eat->iTaked) return;
    if (haveFinal) return;
    // Set before the delayed call, so a further CheckFood within the 1.25 seconds does not
    // schedule FinishEating a second time.
    haveFinal = true;
    Invoke([this] { FinishEating(); }, 1.25f);
}

void TableController::FinishEating()
{
    if (GameView::inst) GameView::inst->HiddenTextTap();
    if (GUIResultWindow::inst) GUIResultWindow::inst->SetFinalData();
}

int32_t TableController::GetTotalMoney() const
{
    int32_t total = 0;
    for (auto& eat : listEatFood)
        if (eat) total += eat->foolMoneyForSandwich;
    return total;
}

void TableController::Resets()
{
    emptyIndex = 0;
    for (auto& plate : listPlates)
        if (plate) engine::Object::Destroy(plate->gameObject());
    for (auto& eat : listEatFood)
        if (eat) engine::Object::Destroy(eat->gameObject());
    listPlates.clear();
    listEatFood.clear();
    haveFinal = false;
}
