#pragma once
#include "engine/event/Event.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Ref.h"
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Object;

// Where a service plugs into the frame (see Engine::Tick for the order).
enum class FramePhase { Input, Physics, Tweens, Render };

// The frame loop. One engine exists at a time; tests make one per case.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // One frame: input, pending starts, physics, updates, routines, tweens,
    // end-of-frame destroys, render.
    void Tick(float frameSeconds);
    // Real time for WaitForSecondsRealtime; headless runs leave it to follow the frames.
    void SetRealtimeSource(std::function<double()> clock) { realtime_ = std::move(clock); }

    int AddFrameHook(FramePhase phase, std::function<void(float dt)> hook);
    void RemoveFrameHook(int id);

    RoutineScheduler& routines() { return routines_; }
    void RegisterUpdate(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* obj, float delay);

    void SendApplicationPause(bool paused);
    // Heard before the components hear of a pause or resume (a recording keeps them).
    Event<bool> onApplicationPause;
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    // Asked by the game, the window, or SIGINT / SIGTERM.
    bool quitRequested() const;

private:
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void(float)> fn;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    void RunHooks(FramePhase phase, float dt);
    void RunStarts();
    void RunUpdates();
    void RunDestroys();
    void ForEachActiveComponent(const std::function<void(Component&)>& fn);

    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    std::vector<Ref<Component>> updates_;
    std::vector<Ref<Component>> starts_;
    std::vector<Ref<Object>> destroys_;
    std::vector<DelayedDestroy> delayed_;
    RoutineScheduler routines_;
    std::function<double()> realtime_;
    double simRealtime_ = 0.0;
    bool quitRequested_ = false;
};

} // namespace engine
