#pragma once
#include "engine/scene/Object.h"
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;

// A piece of behaviour on a scene object. Lifecycle overrides must be public:
// the engine calls Update only on components whose class declares one.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    virtual void Awake() { }
    virtual void OnEnable() { }
    virtual void Start() { }
    virtual void Update() { }
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    virtual void OnApplicationPause(bool /*paused*/) { }
    virtual void OnApplicationQuit() { }
    virtual void OnTriggerEnter(Collider& /*other*/) { }
    virtual void OnBecameVisible() { }
    virtual void OnBecameInvisible() { }

protected:
    // The host object was deactivated or is being destroyed (routines stop here).
    virtual void OnHostDeactivated() { }

private:
    friend class GameObject;
    friend class Engine;
    void DestroyNow() override;
    void Activate();
    void Deactivate();
    void RunDestroyCallbacks();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool hasUpdate_ = false;
    bool destroyCalled_ = false;
};

} // namespace engine

#include "engine/scene/GameObject.h"
