#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector3.h"
#include "game/core/DPPoolSceneObject.h"
#include <map>

// Spawns and despawns through the pool of each template, making the pool on first use.
class DPPool {
public:
    // Copy (by instance id) -> the pool that handed it out.
    static inline std::map<int, engine::Ref<DPPoolSceneObject>> Links;

    static engine::GameObject* Spawn(const engine::Prefab& templ)
    {
        return Spawn(templ, {}, engine::Quaternion::identity(), nullptr);
    }
    static engine::GameObject* Spawn(const engine::Prefab& templ, engine::Transform* parent)
    {
        return Spawn(templ, {}, engine::Quaternion::identity(), parent);
    }
    static engine::GameObject* Spawn(const engine::Prefab& templ, engine::Vector3 position, engine::Quaternion rotation,
                                     engine::Transform* parent = nullptr);

    // The copy's component T (the template's own component of that type).
    template <typename T>
    static T* Spawn(const engine::Prefab& templ, engine::Vector3 position = {},
                    engine::Quaternion rotation = engine::Quaternion::identity(), engine::Transform* parent = nullptr)
    {
        engine::GameObject* copy = Spawn(templ, position, rotation, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <typename T> static T* Spawn(const engine::Prefab& templ, engine::Transform* parent)
    {
        return Spawn<T>(templ, {}, engine::Quaternion::identity(), parent);
    }

    static void Despawn(engine::Component* component);
    static void Despawn(engine::GameObject* sceneObject);
    static void DespawnAll();

private:
    static DPPoolSceneObject* PoolFor(const engine::Prefab& templ);
};
