#pragma once
#include "engine/scene/Quaternion.h"
#include "engine/scene/Vector3.h"
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// A template: a name plus the function that builds its hierarchy on a fresh root.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a copy named "Name(Clone)". Its components wake only once the whole
// hierarchy is built, as a loaded template would.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

template <typename T> T* InstantiateAs(const Prefab& prefab, Transform* parent = nullptr);

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {

template <typename T> T* InstantiateAs(const Prefab& prefab, Transform* parent)
{
    GameObject* go = Instantiate(prefab, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

} // namespace engine
