#include "engine/scene/GameObject.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name)
{
    Object::SetName(std::move(name));
    InstallTransform(std::make_unique<Transform>());
}

GameObject::~GameObject()
{
    // Children go first so that no child ever sees a half-destroyed parent.
    m_children.clear();
    m_components.clear();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent)
{
    auto obj = std::make_unique<GameObject>(name);
    GameObject* raw = obj.get();
    raw->AttachTo(parent ? parent->gameObject() : nullptr, SceneManager::GetActiveScene(), std::move(obj));
    raw->RefreshActiveState();
    return raw;
}

Scene* GameObject::scene() const
{
    const GameObject* g = this;
    while (g->m_parent) g = g->m_parent;
    return g->m_sceneOwner;
}

void GameObject::InstallTransform(std::unique_ptr<Transform> t)
{
    t->m_gameObject = this;
    t->m_awoken = true;
    if (m_transform) {
        t->CopyFrom(*m_transform);
        for (auto& c : m_components)
            if (c.get() == m_transform) c = std::move(t);
    } else {
        m_components.insert(m_components.begin(), std::move(t));
    }
    m_transform = static_cast<Transform*>(m_components.front().get());
}

void GameObject::AttachComponent(std::unique_ptr<Component> c)
{
    Component* raw = c.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    TreeChanged();
    if (raw->m_hasUpdate) Engine::Current().RegisterUpdate(raw);
    if (m_activeInHierarchy) raw->Activate();
}

void GameObject::DetachComponent(Component* c)
{
    auto it = std::find_if(m_components.begin(), m_components.end(), [c](auto& p) { return p.get() == c; });
    if (it != m_components.end()) m_components.erase(it);
    TreeChanged();
}

void GameObject::TreeChanged()
{
    static uint64_t last = 0;
    ++last;
    for (GameObject* g = this; g; g = g->m_parent) g->m_treeVersion = last;
}

void GameObject::SetActive(bool active)
{
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActiveState();
}

void GameObject::EndBuild()
{
    m_building = false;
    RefreshActiveState();
}

void GameObject::RefreshActiveState()
{
    bool parentActive = m_parent ? m_parent->m_activeInHierarchy : m_sceneOwner != nullptr;
    bool now = m_activeSelf && parentActive && !m_building;
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    TreeChanged();
    // Index loops: components and children may be added by the callbacks.
    for (size_t i = 0; i < m_components.size(); ++i) {
        if (now) m_components[i]->Activate();
        else m_components[i]->Deactivate();
        if (m_activeInHierarchy != now) return; // a callback changed it again
    }
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshActiveState();
}

bool GameObject::IsAncestorOf(const GameObject* other) const
{
    for (const GameObject* g = other ? other->m_parent : nullptr; g; g = g->m_parent)
        if (g == this) return true;
    return false;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    auto& list = m_parent ? m_parent->m_children : m_sceneOwner->roots();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    if (m_parent) m_parent->TreeChanged();
    m_parent = nullptr;
    m_sceneOwner = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* sceneIfRoot, std::unique_ptr<GameObject> self, int index)
{
    m_parent = parent;
    m_sceneOwner = parent ? nullptr : sceneIfRoot;
    auto& list = parent ? parent->m_children : sceneIfRoot->roots();
    if (index < 0 || index > static_cast<int>(list.size())) list.push_back(std::move(self));
    else list.insert(list.begin() + index, std::move(self));
    TreeChanged();
    if (m_transform) m_transform->Moved(true); // world values now come from the new parent
}

int GameObject::IndexInOwner() const
{
    const auto& list = m_parent ? m_parent->m_children : m_sceneOwner->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::MoveInOwner(int index)
{
    GameObject* parent = m_parent;
    Scene* scene = m_sceneOwner;
    auto self = DetachFromOwner();
    auto& list = parent ? parent->m_children : scene->roots();
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    AttachTo(parent, scene, std::move(self), clamped);
}

void GameObject::RunDestroyCallbacks()
{
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->RunDestroyCallbacks();
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->RunDestroyCallbacks();
}

void GameObject::DestroyNow()
{
    RunDestroyCallbacks();
    if (!lifeBlock()->alive) return;
    if (m_parent == nullptr && m_sceneOwner == nullptr) return;
    auto self = DetachFromOwner();
    self.reset();
}

} // namespace engine
