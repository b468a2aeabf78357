#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// One clip being decoded on the audio loader's thread, shared by everyone who waits for it.
// Until isDone() only that may be asked; then the clip (null when it did not decode) and the
// error text can be read from any thread.
class ClipLoad {
public:
    explicit ClipLoad(std::string name) : name_(std::move(name)) { }
    ClipLoad(const ClipLoad&) = delete;
    ClipLoad& operator=(const ClipLoad&) = delete;

    const std::string& name() const { return name_; }
    // Done as the game sees it. A gated load (a recorded or replayed window run) is seen done only
    // once shown at a frame's step, so the frame that sees it never depends on the thread's speed.
    bool isDone() const { return shown_.load(std::memory_order_acquire); }
    // The decode's own end, whatever the gate.
    bool finished() const { return done_.load(std::memory_order_acquire); }
    // What a routine waits on: `co_await load->Finished();`. The load must be held meanwhile.
    WaitUntil Finished() const;
    // Blocks until the decode is over: for outputs on the simulated clock, and tests.
    void Wait() const;

    const AudioClipPtr& clip() const { return clip_; }
    const std::string& error() const { return error_; }

    // The loader's thread hands over the result, once.
    void Finish(AudioClipPtr clip, std::string error);
    // Main thread: Gate before the load is queued; Show once it has finished.
    void Gate() { gated_ = true; }
    void Show() { shown_.store(true, std::memory_order_release); }

private:
    std::string name_;
    AudioClipPtr clip_;
    std::string error_;
    std::atomic<bool> done_{false};
    std::atomic<bool> shown_{false};
    bool gated_ = false;
    mutable std::mutex mutex_;
    mutable std::condition_variable finished_;
};

using ClipLoadPtr = std::shared_ptr<ClipLoad>;

} // namespace engine
