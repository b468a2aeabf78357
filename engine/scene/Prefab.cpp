/*
 * Turns a template into a live object: Build creates and attaches the root, runs the template's
 * function on it, then lets the caller's place step set the final pose. An empty template is
 * logged and gives null before anything is created.
 */
#include "engine/scene/Prefab.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
GameObject* Build(const Prefab& prefab, Transform* parent, const std::function<void(Transform&)>& place)
{
    if (!prefab) {
        Debug::LogError("Instantiate: the template '" + prefab.name + "' is empty");
        return nullptr;
    }
    auto obj = std::make_unique<GameObject>(prefab.name + "(Clone)");
    GameObject* raw = obj.get();
    raw->BeginBuild();
    // BeginBuild has to come before this, so the object is already marked as building when it
    // joins the tree. obj is moved away here, hence raw.
    raw->AttachTo(parent ? parent->gameObject() : nullptr, SceneManager::GetActiveScene(), std::move(obj));
    prefab.build(*raw);
    // Placed after build, so a pose the template sets on its root cannot override the requested
    // one.
    place(*raw->transform());
    raw->EndBuild();
    return raw;
}
} // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays)
{
    return Build(prefab, parent, [&](Transform& t) {
        // Template values are local; "world stays" keeps them as world values instead.
        if (worldPositionStays && parent) {
            // Both local values are copied before either world setter runs. A template at (1, 0,
            // 0) under a parent at (5, 0, 0) ends at world (1, 0, 0).
            Vector3 p = t.localPosition();
            Quaternion r = t.localRotation();
            t.SetPosition(p);
            t.SetRotation(r);
        }
    });
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent)
{
    return Build(prefab, parent, [&](Transform& t) {
        t.SetPosition(position);
        t.SetRotation(rotation);
    });
}

} // namespace engine
