#pragma once
#include "game/core/SingletonMono.h"
#include <deque>
#include <functional>
#include <mutex>

namespace Quorvex::Utils {

// Brings work from the cloud services' threads to the main thread: tasks queued from any
// thread run in order in the next frame's update, outside the lock.
class DoOnMainThread : public SingletonMono<DoOnMainThread> {
public:
    static inline std::deque<std::function<void()>> tasks;

    static void QueueOnMainThread(std::function<void()> task);
    void Initial() { }

    void Start() override;
    void Update() override;
    static std::size_t Pending();

private:
    static bool TakeNext(std::function<void()>& task);
    static inline std::mutex tasksLock_;
};

} // namespace Quorvex::Utils
