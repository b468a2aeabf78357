/*
 * Maintains the tree of scene objects: an object owns its components and children, and a scene
 * owns the roots. Every move is a DetachFromOwner followed by an AttachTo, which pass ownership
 * along as a unique_ptr. Whether an object is active is stored in activeInHierarchy_, and
 * RefreshActiveState brings it up to date from the top down, running the component callbacks on a
 * change. Version numbers rise with each change to components or tree.
 */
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
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent)
{
    auto obj = std::make_unique<GameObject>(name);
    GameObject* raw = obj.get();
    raw->AttachTo(parent ? parent->gameObject() : nullptr, SceneManager::GetActiveScene(), std::move(obj));
    // Has to follow AttachTo, since without a parent or scene the object would count as inactive.
    raw->RefreshActiveState();
    return raw;
}

Scene* GameObject::scene() const
{
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    // Only a root stores its scene; a child's own sceneOwner_ is null, hence the climb.
    return g->sceneOwner_;
}

void GameObject::InstallTransform(std::unique_ptr<Transform> t)
{
    t->gameObject_ = this;
    // Marked as awoken so that Activate does not call Awake on a transform.
    t->awoken_ = true;
    if (transform_) {
        // The values are copied first, because putting the new transform into the old one's slot
        // destroys the old one.
        t->CopyFrom(*transform_);
        for (auto& c : components_)
            if (c.get() == transform_) c = std::move(t);
    } else {
        components_.insert(components_.begin(), std::move(t));
    }
    // The transform keeps the first slot, both when inserted and when replaced.
    transform_ = static_cast<Transform*>(components_.front().get());
    ComponentsChanged();
}

void GameObject::AttachComponent(std::unique_ptr<Component> c)
{
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    ComponentsChanged();
    if (raw->hasUpdate_) Engine::Current().RegisterUpdate(raw);
    // On an inactive object the component waits for RefreshActiveState to activate it.
    if (activeInHierarchy_) raw->Activate();
}

void GameObject::DetachComponent(Component* c)
{
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
    ComponentsChanged();
}

void GameObject::TreeChanged()
{
    static uint64_t last = 0;
    ++last;
    // Ancestors get the same new number, so comparing one object's version is enough to notice a
    // change reported anywhere below it.
    for (GameObject* g = this; g; g = g->parent_) g->treeVersion_ = last;
}

void GameObject::ComponentsChanged()
{
    static uint64_t last = 0;
    componentsVersion_ = ++last;
    TreeChanged();
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveState();
}

void GameObject::EndBuild()
{
    building_ = false;
    RefreshActiveState();
}

void GameObject::RefreshActiveState()
{
    // A root has no parent to ask and counts as active once it belongs to a scene.
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : sceneOwner_ != nullptr;
    bool now = activeSelf_ && parentActive && !building_;
    // Children depend on this value alone from above, so when it stays the same the whole branch
    // can be left as it is.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    TreeChanged();
    // Index loops: components and children may be added by the callbacks.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (now)
            components_[i]->Activate();
        else
            components_[i]->Deactivate();
        if (activeInHierarchy_ != now) return; // a callback changed it again
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveState();
}

bool GameObject::IsAncestorOf(const GameObject* other) const
{
    // The climb starts at the parent, so an object is not its own ancestor, and null gives false.
    for (const GameObject* g = other ? other->parent_ : nullptr; g; g = g->parent_)
        if (g == this) return true;
    return false;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    auto& list = parent_ ? parent_->children_ : sceneOwner_->roots();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    // Ownership is taken out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    // Done while parent_ is still set, so that the ancestors being left get a new version too.
    if (parent_) parent_->TreeChanged();
    parent_ = nullptr;
    sceneOwner_ = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* sceneIfRoot, std::unique_ptr<GameObject> self, int index)
{
    parent_ = parent;
    sceneOwner_ = parent ? nullptr : sceneIfRoot;
    auto& list = parent ? parent->children_ : sceneIfRoot->roots();
    // An index outside the list, such as -1, appends at the end.
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(self));
    else
        list.insert(list.begin() + index, std::move(self));
    TreeChanged();
    if (transform_) transform_->Moved(true); // world values now come from the new parent
}

int GameObject::IndexInOwner() const
{
    const auto& list = parent_ ? parent_->children_ : sceneOwner_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::MoveInOwner(int index)
{
    // Remembered here because DetachFromOwner clears both.
    GameObject* parent = parent_;
    Scene* scene = sceneOwner_;
    auto self = DetachFromOwner();
    auto& list = parent ? parent->children_ : scene->roots();
    // The index counts places after the object was taken out: moving A to 2 in A, B, C leaves B, C
    // and gives B, C, A.
    int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    AttachTo(parent, scene, std::move(self), clamped);
}

void GameObject::RunDestroyCallbacks()
{
    // Callbacks run for the whole branch, children first, before anything is freed, so each one
    // can still reach its object and parents.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyCallbacks();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroyCallbacks();
}

void GameObject::DestroyNow()
{
    RunDestroyCallbacks();
    if (!lifeBlock()->alive) return;
    // With neither parent nor scene there is no owning list to take the object from.
    if (parent_ == nullptr && sceneOwner_ == nullptr) return;
    auto self = DetachFromOwner();
    self.reset();
}

} // namespace engine
