/*
 * Holds one first-in, first-out queue of closures that callers fill under a mutex and the frame
 * update drains until it is empty.
 */
#include "game/services/DoOnMainThread.h"
#include "engine/scene/SceneManager.h"

namespace Quorvex::Utils {

void DoOnMainThread::QueueOnMainThread(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(tasksLock_);
    tasks.push_back(std::move(task));
}

std::size_t DoOnMainThread::Pending()
{
    std::lock_guard<std::mutex> lock(tasksLock_);
    return tasks.size();
}

bool DoOnMainThread::TakeNext(std::function<void()>& task)
{
    std::lock_guard<std::mutex> lock(tasksLock_);
    if (tasks.empty()) return false;
    task = std::move(tasks.front());
    tasks.pop_front();
    return true;
}

void DoOnMainThread::Start()
{
    engine::SceneManager::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

void DoOnMainThread::Update()
{
    std::function<void()> task;
    // TakeNext has released the lock by the time a task runs, so a task may queue another without
    // deadlock; that one still runs in this loop.
    while (TakeNext(task)) {
        if (task) task();
    }
}

} // namespace Quorvex::Utils
