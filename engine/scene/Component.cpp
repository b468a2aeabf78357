/*
 * Takes a component through its lifecycle callbacks, using flags to run Awake and OnDestroy at
 * most once and to pair each OnDisable with an earlier OnEnable. Start is not called here but
 * queued with the engine after OnEnable.
 */
#include "engine/scene/Component.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool on)
{
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes; Activate reads it when the object becomes
    // active.
    if (!gameObject_->activeInHierarchy()) return;
    if (on && !enableCalled_) {
        // Raised before the callback, so an OnEnable that switches the component off again still
        // gets its OnDisable.
        enableCalled_ = true;
        OnEnable();
        if (!started_ && !startQueued_) Engine::Current().QueueStart(this);
    } else if (!on && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

void Component::Activate()
{
    if (destroyCalled_) return;
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Awake runs even on a disabled component and may itself change these states, so they are read
    // after it.
    if (enabled_ && !enableCalled_ && gameObject_->activeInHierarchy()) {
        enableCalled_ = true;
        OnEnable();
        if (!started_ && !startQueued_) Engine::Current().QueueStart(this);
    }
}

void Component::Deactivate()
{
    if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
    OnHostDeactivated();
}

void Component::RunDestroyCallbacks()
{
    if (destroyCalled_) return;
    destroyCalled_ = true;
    if (enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
    OnHostDeactivated();
    // A component that was never awoken, because its object was never active, gets no OnDestroy.
    if (awoken_) OnDestroy();
}

void Component::DestroyNow()
{
    if (gameObject_->transform() == this) {
        Debug::LogError("Destroying the transform is not allowed; destroy the object '" + name() + "' instead");
        return;
    }
    RunDestroyCallbacks();
    gameObject_->DetachComponent(this);
}

} // namespace engine
