#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include <vector>

namespace engine {

// The first component of type T in the loaded scenes (active scene first).
template <typename T> T* FindObjectOfType(bool includeInactive = false)
{
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<T*> out;
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// An active root or descendant by name.
GameObject* FindGameObject(const std::string& name);

} // namespace engine
