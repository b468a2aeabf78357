/*
 * Holds the scene tree: an object owns its components and children through unique_ptr, while its
 * parent, transform and scene links are plain pointers. Lookups are linear dynamic_cast scans over
 * components_, and the child and parent searches repeat that scan down or up the tree. Nothing is
 * cached here, but a caller can store a result beside one of the two version counters and search
 * again only when that number has moved.
 */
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

    Transform* transform() const { return transform_; }
    GameObject* parentObject() const { return parent_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <typename T, typename... A> T* AddComponent(A&&... args);
    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

    size_t childCount() const { return children_.size(); }
    // The index is not checked, so it must be below childCount(). The pointer is borrowed;
    // children_ keeps ownership.
    GameObject* child(size_t i) const { return children_[i].get(); }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever the components, children or active state of this object or anything below
    // it change: what GetComponentsInChildren finds stays the same while this does.
    uint64_t treeVersion() const { return treeVersion_; }
    // Changes whenever a component is added to this object, taken from it or its transform is
    // replaced, and never repeats (not even on another object): what GetComponent finds here
    // stays the same while this does, whatever happens below.
    uint64_t componentsVersion() const { return componentsVersion_; }

    // Engine side.
    void BeginBuild() { building_ = true; }
    void EndBuild();
    void SetSceneOwner(Scene* s) { sceneOwner_ = s; }
    // Ownership passes to the caller, so dropping the returned pointer destroys the object and the
    // children it still owns.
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
    void ComponentsChanged(); // here, and the tree with it

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* sceneOwner_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;
    uint64_t treeVersion_ = 0;
    uint64_t componentsVersion_ = 0;
};

template <typename T> constexpr bool GameObject::OverridesUpdate()
{
    // The type of &T::Update names the class that declares the function. A T that merely inherits
    // it gives void (Component::*)() and the result is false; an Update declared in T, or in a
    // class between the two, gives another type and the result is true.
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
}

template <typename T, typename... A> T* GameObject::AddComponent(A&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    // An object has one transform_, so a Transform type replaces it and is not appended as a
    // further component. The arguments are not forwarded on this path: ReplaceTransform
    // default-constructs T.
    if constexpr (std::is_base_of_v<Transform, T>) {
        return ReplaceTransform<T>();
    } else {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        // Must happen here, while T is still known: AttachComponent receives a plain Component
        // pointer and could not work this out. The cast picks the base's field even if T declares
        // one of the same name.
        static_cast<Component*>(raw)->hasUpdate_ = OverridesUpdate<T>();
        AttachComponent(std::move(c));
        return raw;
    }
}

// Returns the first match in components_ order. T may also be a base class or an interface, since
// dynamic_cast tests the real type.
template <typename T> T* GameObject::GetComponent() const
{
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const
{
    // Returning before the child loop cuts off the whole subtree, so nothing below an inactive
    // object is looked at unless includeInactive is set.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    // Own components come before children, and one child's whole subtree before the next child, so
    // results are in depth-first order.
    for (const auto& ch : children_) {
        ch->CollectInChildren(out, includeInactive, firstOnly);
        // The recursion shares one out vector, so a non-empty one means a match was found
        // somewhere below this child. This relies on callers passing it in empty.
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
    // Starts at this object, so its own match wins over an ancestor's. Active state is not tested
    // on the way up.
    for (const GameObject* g = this; g; g = g->parent_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T> T* GameObject::ReplaceTransform()
{
    // A transform that already is a T, or derives from it, is kept, so asking twice gives the same
    // pointer. With transform_ still null the cast gives null and a new one is installed.
    if (T* existing = dynamic_cast<T*>(transform_)) return existing;
    auto t = std::make_unique<T>();
    T* raw = t.get();
    InstallTransform(std::move(t));
    return raw;
}

// gameObject_ is used without a null check, so this and the three helpers below need it to be set
// first.
template <typename T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
template <typename T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

} // namespace engine

#include "engine/scene/Transform.h"
