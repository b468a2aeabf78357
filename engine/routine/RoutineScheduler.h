#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// Runs the timed routines and delayed calls of every component, once per frame.
class RoutineScheduler {
public:
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* host);
    // A call after `delay` seconds of game time, repeated every `repeat` seconds when > 0.
    int Invoke(Component* host, std::function<void()> fn, float delay, float repeat = 0.f);
    void CancelInvoke(int id);
    void CancelInvokes(const Component* host);
    bool IsInvoking(const Component* host) const;
    void Tick();
    void Clear();
    size_t runningCount() const;

private:
    struct Entry {
        int id = 0;
        const Component* host = nullptr;
        std::shared_ptr<LifeBlock> hostLife;
        Routine::Handle handle;
        std::function<void()> call;
        double due = 0.0;
        float repeat = 0.f;
        int frame = 0;
        bool running = false;
        bool finished = false;
    };
    void Finish(Entry& e);
    void RunCall(Entry& e);
    void RunRoutine(Entry& e);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
};

} // namespace engine
