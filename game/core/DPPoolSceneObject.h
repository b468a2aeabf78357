/*
 * Declares a pool component that inherits its settings, so Template, Capacity and the rest are
 * read as its own members. Each copy is tracked by a Clone record that sits in one of two private
 * lists, and the counts and indexed getters are views of those lists. Awake preloads, and enabling
 * or disabling the pool decides whether the static finders can see it.
 */
#pragma once
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Quaternion.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector3.h"
#include "game/core/DPPoolPoolable.h"
#include "game/core/DPPoolSettings.h"
#include <vector>

// A pool of copies of one template: handed-back copies are deactivated and reused.
class DPPoolSceneObject : public engine::MonoBehaviour, public DPPoolSettings {
public:
    struct Clone {
        engine::Ref<engine::GameObject> SceneObject;
        // A plain pointer, usable only while SceneObject is still set; test that first.
        engine::Transform* Transform = nullptr;
        engine::Ref<DPPoolPoolable> Poolable;
        // Tells "not searched yet" apart from "searched, no component".
        bool poolableLooked = false;
    };
    struct Delay {
        engine::Ref<engine::GameObject> SceneObject;
        float Life = 0.f;
    };
    using Settings = DPPoolSettings;

    DPPoolSceneObject() = default;
    // Created with its settings, so that it preloads from the right template.
    explicit DPPoolSceneObject(Settings settings) : DPPoolSettings(std::move(settings)) { }

    // Non-owning pointers in the order the pools were enabled; OnDisable removes the entry.
    static inline std::vector<DPPoolSceneObject*> Instances;

    // Returns null without a template, or at capacity when nothing may be recycled.
    engine::GameObject* Spawn(engine::Vector3 position, engine::Quaternion rotation,
                              engine::Transform* parent = nullptr);
    void Despawn(engine::GameObject* sceneObject);
    void DespawnAll();
    void PreloadAll();

    // May include copies destroyed from outside until Spawn or DespawnAll drops them.
    int Spawned() const { return static_cast<int>(spawnedClones.size()); }
    int Despawned() const { return static_cast<int>(despawnedClones.size()); }
    int Total() const { return Spawned() + Despawned(); }
    engine::GameObject* GetSpawned(int index) const { return At(spawnedClones, index); }
    engine::GameObject* GetDespawned(int index) const { return At(despawnedClones, index); }
    // Whether this copy is handed out by this pool.
    bool HasSpawned(const engine::GameObject* sceneObject) const;

    // Templates are told apart by name.
    static DPPoolSceneObject* FindPoolByTemplate(const engine::Prefab& templ);
    // Sees handed-out copies only; a kept copy yields null.
    static DPPoolSceneObject* FindPoolByClone(const engine::GameObject* sceneObject);
    static DPPoolPoolable* GetOrCachePoolable(Clone& clone);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::GameObject* At(const std::vector<Clone>& list, int index);
    bool TakeKept(Clone& out);
    void DropDestroyedSpawned();
    Clone MakeCopy(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent);
    engine::GameObject* HandOut(Clone clone, engine::Vector3 position, engine::Quaternion rotation,
                                engine::Transform* parent);
    bool AtCapacity() const { return Capacity > 0 && Total() >= Capacity; }

    // Oldest hand-out first; recycling relies on this order.
    std::vector<Clone> spawnedClones;
    std::vector<Clone> despawnedClones;
};
