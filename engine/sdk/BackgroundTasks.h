#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads a local service answers on. Each task gets a thread of its own; WaitIdle joins
// them all, also those that tasks started while it waited.
class BackgroundTasks {
public:
    BackgroundTasks() = default;
    ~BackgroundTasks() { WaitIdle(); }
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    void Run(std::function<void()> task)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        threads_.emplace_back(std::move(task));
    }

    void WaitIdle()
    {
        for (;;) {
            std::vector<std::thread> running;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                running.swap(threads_);
            }
            if (running.empty()) return;
            for (auto& t : running)
                if (t.joinable() && t.get_id() != std::this_thread::get_id())
                    t.join();
                else if (t.joinable())
                    t.detach();
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

} // namespace engine
