/*
 * Builds the object trees that falling pieces and plates are cloned from. Each prefab pairs a name
 * with a function that fills a root object: entity component, view holder and child objects
 * carrying trigger boxes. The boxes' names and layers matter to other code, since Food's side cast
 * filters on kTowerLayer and on the plate's collider names, and BaseEntity recognises the fork's
 * tine by name.
 */
#include "game/entities/EntityPrefabs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/entities/ArrivalLog.h"
#include "game/entities/Food.h"
#include "game/entities/Plate.h"
#include "game/play/RotateController.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// Boxes hang on child objects so that each can be moved, scaled and switched off on its own;
// BaseEntity::OnTriggerEnter relies on the entity being the direct parent.
engine::BoxCollider* TriggerBox(GameObject& parent, const char* name, Vector3 localPos, Vector3 scale, int layer)
{
    GameObject* go = GameObject::Create(name, parent.transform());
    go->SetLayer(layer);
    go->transform()->SetLocalPosition(localPos);
    go->transform()->SetLocalScale(scale);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    return box;
}
} // namespace

engine::Prefab EntityPrefabs::Entity()
{
    return {
        "BaseEntity", [](GameObject& root) {
            root.SetLayer(kEntityLayer);
            auto* food = root.AddComponent<Food>();
            food->view = GameObject::Create("view", root.transform())->transform();
            food->boxCollider = TriggerBox(root, "collider", {}, {46.56f, 5.9f, 46.56f}, kEntityLayer);
            // The tine reaches below the fork's body, so a fork dropping onto the
            // stack meets it with the tine first.
            food->forkCollider = TriggerBox(root, "colliderFork", {0.f, -19.f, 0.f}, {14.f, 8.f, 14.f}, kEntityLayer);
            // Stays off for food; Food::SetTypeEntity switches it on for a fork.
            food->forkCollider->gameObject()->SetActive(false);
            food->layerMask = 1 << kTowerLayer;
            // Comes into view tipped towards the player and lies flat by the catch level.
            auto* tilt = root.AddComponent<RotateController>();
            tilt->diffRotate = kTiltOnEntry;
            tilt->endRotate = 0.f;
            tilt->endPositionY = ArrivalLog::kCatchLevelY;
        }};
}

engine::Prefab EntityPrefabs::PlateTemplate()
{
    return {
        "PlateTemplate", [](GameObject& root) {
            root.SetLayer(kTowerLayer);
            auto* body = root.AddComponent<engine::Rigidbody>();
            // Plate::UpdateFromManager sets the position directly, so physics must not move the
            // body.
            body->isKinematic = true;
            body->useGravity = false;
            auto* plate = root.AddComponent<Plate>();
            // Plate::Start makes its plate the tower's own, so the template leaves the component
            // off.
            plate->SetEnabled(false);
            plate->typeEntity = AllTypeEntity::plate;
            GameObject* view = GameObject::Create("view", root.transform());
            view->AddComponent<engine::MeshRenderer>("plate");
            plate->view = view->transform();
            // With a piece 46.56 wide, contact is possible while the centres are less than (80 +
            // 46.56) / 2 = 63.28 apart sideways.
            plate->boxCollider = TriggerBox(root, "colliderPlate", {}, {kPlateWidth, 6.f, kPlateWidth}, kTowerLayer);
            plate->inclinedCollider =
                TriggerBox(root, "inclinedCollider", {}, {kPlateWidth * 0.6f, 4.f, kPlateWidth * 0.6f}, kTowerLayer)
                    ->transform();
            TriggerBox(root, "hardPlateCollider", {}, {kPlateWidth, 4.f, kPlateWidth}, kTowerLayer);
        }};
}
