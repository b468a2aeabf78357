#include "engine/scene/Component.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Transform* Component::transform() const { return m_gameObject->transform(); }
const std::string& Component::name() const { return m_gameObject->name(); }
void Component::SetName(std::string name) { m_gameObject->SetName(std::move(name)); }
const std::string& Component::tag() const { return m_gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return m_gameObject->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject->activeInHierarchy(); }

void Component::SetEnabled(bool on)
{
    if (m_enabled == on) return;
    m_enabled = on;
    if (!m_gameObject->activeInHierarchy()) return;
    if (on && !m_enableCalled) {
        m_enableCalled = true;
        OnEnable();
        if (!m_started && !m_startQueued) Engine::Current().QueueStart(this);
    } else if (!on && m_enableCalled) {
        m_enableCalled = false;
        OnDisable();
    }
}

void Component::Activate()
{
    if (m_destroyCalled) return;
    if (!m_awoken) {
        m_awoken = true;
        Awake();
    }
    if (m_enabled && !m_enableCalled && m_gameObject->activeInHierarchy()) {
        m_enableCalled = true;
        OnEnable();
        if (!m_started && !m_startQueued) Engine::Current().QueueStart(this);
    }
}

void Component::Deactivate()
{
    if (m_enableCalled) {
        m_enableCalled = false;
        OnDisable();
    }
    OnHostDeactivated();
}

void Component::RunDestroyCallbacks()
{
    if (m_destroyCalled) return;
    m_destroyCalled = true;
    if (m_enableCalled) {
        m_enableCalled = false;
        OnDisable();
    }
    OnHostDeactivated();
    if (m_awoken) OnDestroy();
}

void Component::DestroyNow()
{
    if (m_gameObject->transform() == this) {
        Debug::LogError("Destroying the transform is not allowed; destroy the object '" + name() + "' instead");
        return;
    }
    RunDestroyCallbacks();
    m_gameObject->DetachComponent(this);
}

} // namespace engine
