/*
 * Passes a decode's result from the loader's thread to those waiting, who either block or poll
 * from a routine.
 */
#include "engine/audio/ClipLoad.h"

namespace engine {

WaitUntil ClipLoad::Finished() const
{
    return WaitUntil{[this] { return isDone(); }};
}

void ClipLoad::Wait() const
{
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return finished(); });
}

void ClipLoad::Finish(AudioClipPtr clip, std::string error)
{
    {
        std::lock_guard lock(mutex_);
        clip_ = std::move(clip);
        error_ = std::move(error);
        // Set after the clip and error, so whoever sees the flag also sees both.
        done_.store(true, std::memory_order_release);
        if (!gated_) shown_.store(true, std::memory_order_release);
    }
    finished_.notify_all();
}

} // namespace engine
