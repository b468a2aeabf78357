/*
 * Lists a scene's root objects as borrowed pointers and destroys them, last root first, when the
 * scene goes away.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene() { DestroyAllRoots(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::DestroyAllRoots()
{
    while (!roots_.empty()) Object::DestroyImmediate(roots_.back().get());
}

} // namespace engine
