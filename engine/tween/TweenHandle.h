#pragma once
#include "engine/tween/TweenCore.h"
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class TweenManager;

// A weak handle to a tween or sequence. It stays valid until the tween is killed
// (or completes); after that every call is a harmless no-op and IsActive() is false.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const { return Core() != nullptr; }
    bool IsPlaying() const;
    // Seconds played, delay excluded (what Goto takes).
    float Elapsed() const;
    // Seconds of one cycle, or of every loop when includeLoops (infinite when repeating forever).
    float Duration(bool includeLoops = true) const;
    const std::string& Id() const;
    // Stops the tween; with complete it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);

    bool operator==(const TweenHandle& o) const = default;

protected:
    friend class TweenManager;
    TweenHandle(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation)
    { }

    TweenCore* Core() const;
    // Settings a tween only takes before it is nested or started are checked here.
    TweenCore* Configurable() const;
    void DoPause(bool paused);
    void DoGoto(float seconds, bool andPlay);
    void DoSetLoops(int loops, LoopType type);
    void DoSetDelay(float seconds);
    void DoSetTarget(const void* key, std::function<bool()> alive);

    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

} // namespace engine
