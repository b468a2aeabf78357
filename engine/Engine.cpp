#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include <cassert>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
{
    assert(g_current == nullptr && "one engine at a time");
    g_current = this;
    Time::Reset();
    SceneManager::Init();
}

Engine::~Engine()
{
    SceneManager::Shutdown();
    m_routines.Clear();
    g_current = nullptr;
}

Engine& Engine::Current()
{
    assert(g_current && "no engine running");
    return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

int Engine::AddFrameHook(FramePhase phase, std::function<void(float)> hook)
{
    m_hooks.push_back({m_nextHook, phase, std::move(hook)});
    return m_nextHook++;
}

void Engine::RemoveFrameHook(int id)
{
    std::erase_if(m_hooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase, float dt)
{
    auto hooks = m_hooks; // a hook may remove itself
    for (auto& h : hooks)
        if (h.phase == phase) h.fn(dt);
}

void Engine::RegisterUpdate(Component* c) { m_updates.emplace_back(c); }

void Engine::QueueStart(Component* c)
{
    c->m_startQueued = true;
    m_starts.emplace_back(c);
}

void Engine::QueueDestroy(Object* obj, float delay)
{
    if (delay > 0.f) {
        m_delayed.push_back({Ref<Object>(obj), Time::timeAsDouble() + delay});
        return;
    }
    if (obj->m_destroyQueued) return;
    obj->m_destroyQueued = true;
    m_destroys.emplace_back(obj);
}

void Engine::RunStarts()
{
    std::vector<Ref<Component>> starts;
    starts.swap(m_starts);
    for (auto& ref : starts) {
        Component* c = ref.get();
        if (!c) continue;
        c->m_startQueued = false;
        if (c->m_started || !c->isActiveAndEnabled()) continue;
        c->m_started = true;
        c->Start();
    }
}

void Engine::RunUpdates()
{
    bool sawDead = false;
    for (size_t i = 0; i < m_updates.size(); ++i) {
        Component* c = m_updates[i].get();
        if (!c) {
            sawDead = true;
            continue;
        }
        if (c->m_started && c->m_enableCalled) c->Update();
    }
    if (sawDead) std::erase_if(m_updates, [](const Ref<Component>& r) { return !r; });
}

void Engine::RunDestroys()
{
    for (size_t i = 0; i < m_delayed.size();) {
        if (Time::timeAsDouble() >= m_delayed[i].due) {
            if (Object* o = m_delayed[i].target.get()) QueueDestroy(o, 0.f);
            m_delayed.erase(m_delayed.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more objects: drain until empty.
    while (!m_destroys.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(m_destroys);
        for (auto& ref : batch)
            if (Object* o = ref.get()) Object::DestroyImmediate(o);
    }
}

void Engine::Tick(float frameSeconds)
{
    double real = m_realtime ? m_realtime() : (m_simRealtime += frameSeconds);
    Time::BeginFrame(frameSeconds, real);
    float dt = Time::deltaTime();
    RunHooks(FramePhase::Input, dt);
    SceneManager::Tick();
    RunStarts();
    RunHooks(FramePhase::Physics, dt);
    RunUpdates();
    m_routines.Tick();
    RunHooks(FramePhase::Tweens, dt);
    RunDestroys();
    RunHooks(FramePhase::Render, dt);
}

void Engine::ForEachActiveComponent(const std::function<void(Component&)>& fn)
{
    for (Scene* s : SceneManager::loadedScenes())
        for (GameObject* root : s->GetRootGameObjects())
            for (Component* c : root->GetComponentsInChildren<Component>(false))
                if (c->isActiveAndEnabled()) fn(*c);
}

void Engine::SendApplicationPause(bool paused)
{
    ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationQuit()
{
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

} // namespace engine
