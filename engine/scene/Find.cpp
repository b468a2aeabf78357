/*
 * Finds an active object by exact name, depth first through the loaded scenes, testing a parent
 * before its children.
 */
#include "engine/scene/Find.h"
#include "engine/scene/Transform.h"

namespace engine {

static GameObject* FindIn(GameObject* g, const std::string& name)
{
    // Nothing below an inactive object is active, so the whole branch is skipped.
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name) return g;
    for (size_t i = 0; i < g->childCount(); ++i)
        if (GameObject* f = FindIn(g->child(i), name)) return f;
    return nullptr;
}

GameObject* FindGameObject(const std::string& name)
{
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            if (GameObject* f = FindIn(root, name)) return f;
    return nullptr;
}

} // namespace engine
