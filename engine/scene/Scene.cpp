#include "engine/scene/Scene.h"
#include "engine/scene/GameObject.h"

namespace engine {

Scene::~Scene() { DestroyAllRoots(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (const auto& r : m_roots) out.push_back(r.get());
    return out;
}

void Scene::DestroyAllRoots()
{
    while (!m_roots.empty()) Object::DestroyImmediate(m_roots.back().get());
}

} // namespace engine
