#pragma once
#include "engine/scene/Component.h"
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Transform;

// A scene object: owns its transform, its components and its children.
class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the active scene.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return m_transform; }
    GameObject* parentObject() const { return m_parent; }
    Scene* scene() const;

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    template <typename T, typename... A> T* AddComponent(A&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    size_t childCount() const { return m_children.size(); }
    GameObject* child(size_t i) const { return m_children[i].get(); }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    // Changes whenever the components, children or active state of this object or anything below
    // it change: what GetComponentsInChildren finds stays the same while this does.
    uint64_t treeVersion() const { return m_treeVersion; }

    // Engine side.
    void BeginBuild() { m_building = true; }
    void EndBuild();
    void SetSceneOwner(Scene* s) { m_sceneOwner = s; }
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* sceneIfRoot, std::unique_ptr<GameObject> self, int index = -1);
    int IndexInOwner() const;
    void MoveInOwner(int index);
    bool IsAncestorOf(const GameObject* other) const;
    void RefreshActiveState();
    void DetachComponent(Component* c);

    explicit GameObject(std::string name);

private:
    friend class Transform;
    void DestroyNow() override;
    void RunDestroyCallbacks();
    void AttachComponent(std::unique_ptr<Component> c);
    template <typename T> static constexpr bool OverridesUpdate();
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    template <typename T> T* ReplaceTransform();
    void InstallTransform(std::unique_ptr<Transform> t);
    void TreeChanged(); // here and on every ancestor

    Transform* m_transform = nullptr;
    GameObject* m_parent = nullptr;
    Scene* m_sceneOwner = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_building = false;
    uint64_t m_treeVersion = 0;
};

template <typename T> constexpr bool GameObject::OverridesUpdate()
{
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
}

template <typename T, typename... A> T* GameObject::AddComponent(A&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    if constexpr (std::is_base_of_v<Transform, T>) {
        return ReplaceTransform<T>();
    } else {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->m_hasUpdate = OverridesUpdate<T>();
        AttachComponent(std::move(c));
        return raw;
    }
}

template <typename T> T* GameObject::GetComponent() const
{
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const
{
    if (!includeInactive && !m_activeInHierarchy) return;
    for (const auto& c : m_components) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& ch : m_children) {
        ch->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <typename T> T* GameObject::GetComponentInParent() const
{
    for (const GameObject* g = this; g; g = g->m_parent)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T> T* GameObject::ReplaceTransform()
{
    if (T* existing = dynamic_cast<T*>(m_transform)) return existing;
    auto t = std::make_unique<T>();
    T* raw = t.get();
    InstallTransform(std::move(t));
    return raw;
}

template <typename T> T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return m_gameObject->GetComponentInParent<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}

} // namespace engine

#include "engine/scene/Transform.h"
