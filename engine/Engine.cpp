/*
 * Runs the game one frame at a time: Tick sets the clock, then goes through hooks, starts,
 * updates, routines and destroys in a fixed order. Components and objects are listed as Ref
 * entries, which may have lost their target by the time a list is walked, so each is checked
 * before use. Starts and destroys are queued when asked for and carried out at their own point in
 * the frame.
 */
#include "engine/Engine.h"
#include "engine/log/Secrets.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/Renderer.h"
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
    Secrets::RegisterEnvironment(); // before anything can log a key it was given
}

Engine::~Engine()
{
    // The current-engine pointer is cleared last, so code run by the scene shutdown or by dropping
    // the routines can still call Current().
    SceneManager::Shutdown();
    routines_.Clear();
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
    hooks_.push_back({nextHook_, phase, std::move(hook)});
    return nextHook_++;
}

void Engine::RemoveFrameHook(int id)
{
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

// Walks a copy, so a hook added during the pass first runs in a later one, and a hook removed
// during it may still be called once.
void Engine::RunHooks(FramePhase phase, float dt)
{
    auto hooks = hooks_; // a hook may remove itself
    for (auto& h : hooks)
        if (h.phase == phase) h.fn(dt);
}

void Engine::RegisterUpdate(Component* c) { updates_.emplace_back(c); }

void Engine::QueueStart(Component* c)
{
    c->startQueued_ = true;
    starts_.emplace_back(c);
}

void Engine::QueueDestroy(Object* obj, float delay)
{
    // A delayed object is not marked as queued, so it can also be destroyed earlier; its entry
    // then finds an empty Ref. With a delay of 0.5 at time 2.0 it is due in the first frame whose
    // time reaches 2.5.
    if (delay > 0.f) {
        delayed_.push_back({Ref<Object>(obj), Time::timeAsDouble() + delay});
        return;
    }
    if (obj->destroyQueued_) return;
    obj->destroyQueued_ = true;
    destroys_.emplace_back(obj);
}

void Engine::RunStarts()
{
    // A Start that queues another component adds it to the emptied list, so that one starts next
    // frame.
    std::vector<Ref<Component>> starts;
    starts.swap(starts_);
    for (auto& ref : starts) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        // An inactive component leaves the queue unstarted. Its queued flag is already cleared,
        // and it needs another QueueStart to start later.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates()
{
    bool sawDead = false;
    // Goes by index and rereads the size because an Update may register components and move the
    // vector's storage. Dead entries are erased only after the loop, so no index shifts under it.
    for (size_t i = 0; i < updates_.size(); ++i) {
        Component* c = updates_[i].get();
        if (!c) {
            sawDead = true;
            continue;
        }
        if (c->started_ && c->enableCalled_) c->Update();
    }
    if (sawDead) std::erase_if(updates_, [](const Ref<Component>& r) { return !r; });
}

void Engine::RunDestroys()
{
    for (size_t i = 0; i < delayed_.size();) {
        // Erasing moves the next entry into slot i, so i advances only when nothing was erased.
        if (Time::timeAsDouble() >= delayed_[i].due) {
            if (Object* o = delayed_[i].target.get()) QueueDestroy(o, 0.f);
            delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more objects: drain until empty.
    while (!destroys_.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroys_);
        for (auto& ref : batch)
            if (Object* o = ref.get()) Object::DestroyImmediate(o);
    }
}

void Engine::Tick(float frameSeconds)
{
    // With no clock set, real time is the sum of the frame times: 50 ticks of 0.02 give 1 second.
    double real = realtime_ ? realtime_() : (simRealtime_ += frameSeconds);
    Time::BeginFrame(frameSeconds, real);
    float dt = Time::deltaTime();
    RunHooks(FramePhase::Input, dt);
    SceneManager::Tick();
    // Starts come before updates because RunUpdates skips components that have not started.
    RunStarts();
    RunHooks(FramePhase::Physics, dt);
    RunUpdates();
    routines_.Tick();
    RunHooks(FramePhase::Tweens, dt);
    RunDestroys();
    // Part of the game, not of the drawing: pieces tilt as they come into view, headless as in a window.
    Renderer::UpdateVisibility();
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
    onApplicationPause.Invoke(paused);
    ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

bool Engine::quitRequested() const { return quitRequested_ || QuitSignals::raised(); }

void Engine::SendApplicationQuit()
{
    ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

} // namespace engine
