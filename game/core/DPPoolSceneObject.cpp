/*
 * Hands out copies of one template and takes them back for reuse. Each copy's record moves between
 * a handed-out list and a kept list, and Spawn tries the kept list first, then a new copy, then,
 * at capacity, the oldest handed-out one. Despawn moves the record back and parks the copy,
 * inactive, under the pool. Enabled pools register themselves in a shared list, through which the
 * static finders work.
 */
#include "game/core/DPPoolSceneObject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include <algorithm>

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void DPPoolSceneObject::Awake()
{
    PreloadAll();
    if (Persist) engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void DPPoolSceneObject::OnEnable() { Instances.push_back(this); }

void DPPoolSceneObject::OnDisable()
{
    auto it = std::find(Instances.begin(), Instances.end(), this);
    if (it != Instances.end()) Instances.erase(it);
}

GameObject* DPPoolSceneObject::Spawn(Vector3 position, Quaternion rotation, Transform* parent)
{
    if (!Template) return nullptr;
    Clone clone;
    // Kept copies come before the capacity test, since reusing one leaves Total unchanged.
    if (TakeKept(clone)) return HandOut(clone, position, rotation, parent);
    DropDestroyedSpawned();
    if (AtCapacity()) {
        if (!Recycle || spawnedClones.empty()) return nullptr;
        // The front is the oldest. With a capacity of 3 and a, b, c handed out, a is taken and
        // HandOut appends it, leaving b, c, a.
        clone = spawnedClones.front();
        spawnedClones.erase(spawnedClones.begin());
        clone.SceneObject->SetActive(false);
        return HandOut(clone, position, rotation, parent);
    }
    spawnedClones.push_back(MakeCopy(position, rotation, parent));
    return spawnedClones.back().SceneObject.get();
}

// Takes the most recently kept copy first and returns false once the list is empty.
bool DPPoolSceneObject::TakeKept(Clone& out)
{
    while (!despawnedClones.empty()) {
        out = despawnedClones.back();
        despawnedClones.pop_back();
        if (out.SceneObject) return true; // destroyed while kept: dropped
    }
    return false;
}

// A copy destroyed from outside is no copy any more: it must not count against the
// capacity, nor be handed out again by a recycle.
void DPPoolSceneObject::DropDestroyedSpawned()
{
    std::erase_if(spawnedClones, [](const Clone& c) { return !c.SceneObject; });
}

DPPoolSceneObject::Clone DPPoolSceneObject::MakeCopy(Vector3 position, Quaternion rotation, Transform* parent)
{
    // Read before the new record is listed, so the first copy is stamped 0.
    const int number = Total();
    GameObject* copy = engine::Instantiate(Template, position, rotation);
    copy->SetName(Stamp ? Template.name + " " + std::to_string(number) : Template.name);
    copy->transform()->SetParent(parent, false);
    return Clone{copy, copy->transform(), nullptr, false};
}

GameObject* DPPoolSceneObject::HandOut(Clone clone, Vector3 position, Quaternion rotation, Transform* parent)
{
    // Listed before it is activated, so HasSpawned already finds the copy when SetActive runs.
    spawnedClones.push_back(clone);
    clone.Transform->SetLocalPosition(position);
    clone.Transform->SetLocalRotation(rotation);
    clone.Transform->SetParent(parent, false);
    clone.SceneObject->SetActive(true);
    return clone.SceneObject.get();
}

// Null, or an object this pool has not handed out, is ignored, so a second Despawn of the same
// copy changes nothing.
void DPPoolSceneObject::Despawn(GameObject* sceneObject)
{
    if (sceneObject == nullptr) return;
    // Searches from the newest; the decrement inside the test lets the unsigned index stop after
    // 0.
    for (size_t i = spawnedClones.size(); i-- > 0;) {
        if (spawnedClones[i].SceneObject.get() != sceneObject) continue;
        despawnedClones.push_back(spawnedClones[i]);
        spawnedClones.erase(spawnedClones.begin() + static_cast<std::ptrdiff_t>(i));
        sceneObject->transform()->SetParent(transform(), false);
        sceneObject->SetActive(false);
        return;
    }
}

void DPPoolSceneObject::DespawnAll()
{
    while (!spawnedClones.empty()) {
        GameObject* last = spawnedClones.back().SceneObject.get();
        // Despawn returns at once on null, so a destroyed copy must be popped here or the loop
        // would never end.
        if (last)
            Despawn(last);
        else
            spawnedClones.pop_back();
    }
}

void DPPoolSceneObject::PreloadAll()
{
    if (Preload <= 0 || !Template) return;
    // Existing copies count, so a repeated call only tops the pool up: with Preload 5 and 3 copies
    // present, 2 are made.
    while (Total() < Preload) {
        Clone clone = MakeCopy(Vector3{}, Quaternion::identity(), nullptr);
        despawnedClones.push_back(clone);
        clone.SceneObject->SetActive(false);
        clone.Transform->SetParent(transform(), false);
    }
}

bool DPPoolSceneObject::HasSpawned(const GameObject* sceneObject) const
{
    // The null test keeps a null argument from matching the record of a destroyed copy.
    return std::any_of(spawnedClones.rbegin(), spawnedClones.rend(),
                       [&](const Clone& c) { return sceneObject && c.SceneObject.get() == sceneObject; });
}

DPPoolSceneObject* DPPoolSceneObject::FindPoolByTemplate(const engine::Prefab& templ)
{
    // Walks backwards, so among pools with equal template names the one enabled last wins.
    for (auto it = Instances.rbegin(); it != Instances.rend(); ++it)
        if ((*it)->Template.name == templ.name) return *it;
    return nullptr;
}

DPPoolSceneObject* DPPoolSceneObject::FindPoolByClone(const GameObject* sceneObject)
{
    for (auto it = Instances.rbegin(); it != Instances.rend(); ++it)
        if ((*it)->HasSpawned(sceneObject)) return *it;
    return nullptr;
}

DPPoolPoolable* DPPoolSceneObject::GetOrCachePoolable(Clone& clone)
{
    // The flag also remembers a search that found nothing, so it is not repeated.
    if (!clone.poolableLooked && clone.SceneObject) {
        clone.Poolable = clone.SceneObject->GetComponent<DPPoolPoolable>();
        clone.poolableLooked = true;
    }
    return clone.Poolable.get();
}

GameObject* DPPoolSceneObject::At(const std::vector<Clone>& list, int index)
{
    // Null means a bad index or a copy that has since been destroyed.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].SceneObject.get();
}
