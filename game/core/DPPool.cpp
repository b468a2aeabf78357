/*
 * Routes spawning and despawning to a pool per template and remembers in Links which pool handed
 * out each copy. Spawn finds or makes the pool and records the copy; Despawn looks up that record,
 * removes it and passes the copy back. Objects without a usable link are searched for among the
 * pools and destroyed if none claims them.
 */
#include "game/core/DPPool.h"
#include "engine/log/Debug.h"

using engine::GameObject;

DPPoolSceneObject* DPPool::PoolFor(const engine::Prefab& templ)
{
    if (auto* pool = DPPoolSceneObject::FindPoolByTemplate(templ)) return pool;
    DPPoolSceneObject::Settings settings;
    settings.Template = templ;
    return GameObject::Create("Pool (" + templ.name + ")")->AddComponent<DPPoolSceneObject>(settings);
}

GameObject* DPPool::Spawn(const engine::Prefab& templ, engine::Vector3 position, engine::Quaternion rotation,
                          engine::Transform* parent)
{
    if (!templ) {
        engine::Debug::LogError("DPPool: tried to spawn a missing template '" + templ.name + "'");
        return nullptr;
    }
    DPPoolSceneObject* pool = PoolFor(templ);
    GameObject* copy = pool->Spawn(position, rotation, parent);
    if (copy == nullptr) return nullptr;
    auto link = Links.find(copy->GetInstanceID());
    // With a full recycling pool the copy may still be linked; a link to this pool is kept, one to
    // another pool is replaced.
    if (pool->Recycle && pool->Spawned() >= pool->Capacity && link != Links.end()) {
        if (link->second.get() == pool) return copy;
        Links.erase(link);
    }
    Links[copy->GetInstanceID()] = pool;
    return copy;
}

void DPPool::Despawn(engine::Component* component)
{
    if (component) Despawn(component->gameObject());
}

void DPPool::Despawn(GameObject* sceneObject)
{
    if (sceneObject == nullptr) {
        engine::Debug::LogWarning("DPPool: tried to despawn a missing scene object");
        return;
    }
    auto link = Links.find(sceneObject->GetInstanceID());
    if (link != Links.end()) {
        // Copied out first, because erase destroys the Ref inside the map entry.
        engine::Ref<DPPoolSceneObject> pool = link->second;
        Links.erase(link);
        if (pool) return pool->Despawn(sceneObject);
    }
    if (auto* pool = DPPoolSceneObject::FindPoolByClone(sceneObject)) return pool->Despawn(sceneObject);
    engine::Object::Destroy(sceneObject);
}

void DPPool::DespawnAll()
{
    // A copy of the list, so that a change to Instances during the loop does not disturb the
    // iteration.
    auto pools = DPPoolSceneObject::Instances;
    for (auto it = pools.rbegin(); it != pools.rend(); ++it) (*it)->DespawnAll();
    Links.clear();
}
