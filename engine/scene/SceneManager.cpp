/*
 * Switches between scenes by running registered build functions, either at once or after a number
 * of frames. All entry points work on one shared State, which Init must fill with the two scenes
 * before anything uses them. A background load is queued by LoadSceneAsync and advanced by Tick,
 * which runs its preparation steps, reports progress and finally goes through the same Activate as
 * a direct load. Registrations outlast both Init and Shutdown.
 */
#include "engine/scene/SceneManager.h"

#include <chrono>

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    int framesDone = 0;
    std::vector<std::function<void()>> steps;
    // Index of the first step not yet run; it carries over from frame to frame, so preparation
    // resumes where it stopped.
    size_t nextStep = 0;
    double lastStepSeconds = 0.0;
};

struct Registered {
    SceneManager::Builder build;
    SceneManager::Preparation prepare;
};

struct State {
    std::map<std::string, Registered> builders;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::vector<PendingLoad> pending;
    int loadFrames = 10;
    ThreadPriority loadingPriority = ThreadPriority::Normal;
};

State& S()
{
    static State s;
    return s;
}
} // namespace

// Shuts down first, so calling it again replaces both scenes and drops queued loads instead of
// mixing them with the new state.
void SceneManager::Init()
{
    Shutdown();
    S().active = std::make_unique<Scene>("Untitled");
    S().persistent = std::make_unique<Scene>("DontDestroyOnLoad");
}

void SceneManager::Shutdown()
{
    S().pending.clear();
    // Roots are destroyed while both scenes are still reachable through State; the scenes
    // themselves go afterwards.
    if (S().active) S().active->DestroyAllRoots();
    if (S().persistent) S().persistent->DestroyAllRoots();
    S().active.reset();
    S().persistent.reset();
}

void SceneManager::RegisterScene(const std::string& name, Builder build, Preparation prepare)
{
    S().builders[name] = {std::move(build), std::move(prepare)};
}
bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }
Scene* SceneManager::GetActiveScene() { return S().active.get(); }
Scene* SceneManager::persistentScene() { return S().persistent.get(); }
// At least 1, because Tick divides by this value.
void SceneManager::SetLoadFrames(int frames) { S().loadFrames = frames < 1 ? 1 : frames; }
void SceneManager::SetBackgroundLoadingPriority(ThreadPriority priority) { S().loadingPriority = priority; }
ThreadPriority SceneManager::backgroundLoadingPriority() { return S().loadingPriority; }

std::vector<Scene*> SceneManager::loadedScenes()
{
    std::vector<Scene*> out;
    if (S().active) out.push_back(S().active.get());
    if (S().persistent) out.push_back(S().persistent.get());
    return out;
}

void SceneManager::Activate(const std::string& name)
{
    auto it = S().builders.find(name);
    if (it == S().builders.end()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not registered");
        return;
    }
    // The old roots go before the new scene exists, and the new scene is made active before its
    // build runs, so code inside the build that asks for the active scene gets the one being
    // built. The persistent scene is not touched.
    if (S().active) S().active->DestroyAllRoots();
    S().active = std::make_unique<Scene>(name);
    it->second.build(*S().active);
}

void SceneManager::LoadScene(const std::string& name) { Activate(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name)
{
    auto op = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: it is not registered");
        // An unknown name gives a finished operation rather than null, so a caller polling it does
        // not wait forever.
        op->MarkDone();
        return op;
    }
    const Preparation& prepare = S().builders[name].prepare;
    // The preparation is called here, at the request, but just to obtain its list of steps; those
    // run later, in Tick. A scene without one gets an empty list.
    S().pending.push_back({name, op, 0, prepare ? prepare() : std::vector<std::function<void()>>{}});
    return op;
}

bool SceneManager::NextStepFits(double secondsGone, double lastStepSeconds, bool firstThisFrame)
{
    // With 0.5 ms gone and a last step of 3 ms, 3.5 ms fits and another step starts; with 1.5 ms
    // gone, 4.5 ms does not. The first step is exempt, since a previous step of 4 ms or more would
    // otherwise block the rest for good.
    return firstThisFrame || secondsGone + lastStepSeconds < kPrepareSecondsPerFrame;
}

void SceneManager::Prepare(std::vector<std::function<void()>>& steps, size_t& next, double& lastStepSeconds)
{
    // Measured on the wall clock: it is the frame's own time that must stay short.
    using Clock = std::chrono::steady_clock;
    const auto secondsSince = [](Clock::time_point from) {
        return std::chrono::duration<double>(Clock::now() - from).count();
    };
    const Clock::time_point start = Clock::now();
    for (bool first = true; next < steps.size() && NextStepFits(secondsSince(start), lastStepSeconds, first);
         first = false) {
        // The index moves on before the step runs, and the step is moved out so that what it
        // captured is released once it has run.
        auto step = std::move(steps[next++]);
        const Clock::time_point began = Clock::now();
        step();
        lastStepSeconds = secondsSince(began);
    }
}

void SceneManager::Tick()
{
    // The queue is taken out before the loop because a scene's build may itself call
    // LoadSceneAsync, which would otherwise grow the vector being walked. Such a request lands in
    // the fresh queue and waits for the next Tick.
    auto pending = std::move(S().pending);
    S().pending.clear();
    for (auto& p : pending) {
        Prepare(p.steps, p.nextStep, p.lastStepSeconds);
        if (p.framesDone < S().loadFrames) ++p.framesDone;
        // With 10 load frames, the third Tick reports 0.27 and the tenth 0.9, where it stays while
        // activation is held back. Remaining steps go on running during that wait.
        p.op->SetProgress(0.9f * static_cast<float>(p.framesDone) / static_cast<float>(S().loadFrames));
        if (p.framesDone >= S().loadFrames && p.op->allowSceneActivation) {
            Activate(p.name);
            p.op->MarkDone();
        } else {
            S().pending.push_back(std::move(p));
        }
    }
}

void SceneManager::DontDestroyOnLoad(GameObject* obj)
{
    if (obj == nullptr) return;
    if (obj->parentObject() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: '" + obj->name() + "'");
        return;
    }
    if (obj->scene() == S().persistent.get()) return;
    // Ownership passes through the local unique_ptr: detached from the old scene, then handed to
    // the persistent one, so the object stays alive in between.
    auto owned = obj->DetachFromOwner();
    obj->AttachTo(nullptr, S().persistent.get(), std::move(owned));
}

} // namespace engine
