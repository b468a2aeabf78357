#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// The state every tween and sequence shares. Playback is a position in seconds
// (delay included); whatever is shown is computed from that position alone, so a
// long tween reads the same after many small steps as after one jump.
class TweenCore {
public:
    // Position handed to Render before the first frame, so that things placed at time 0 still fire.
    static constexpr double kBeforeStart = -1.0;

    struct LoopPoint {
        std::int64_t loop = 0;
        double within = 0.0; // seconds into that loop, as played forwards
        bool reversed = false;
    };

    virtual ~TweenCore() = default;
    virtual bool IsSequence() const { return false; }

    float duration = 0.f;
    float delay = 0.f;
    int loops = 1; // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool independentUpdate = false;
    bool snapping = false; // value tweens round what they show to whole numbers
    bool paused = false;
    bool killed = false;
    bool nested = false; // owned by a sequence, which drives it
    bool completing = false; // inside Kill(complete): a callback asking again is ignored
    std::string id;
    const void* target = nullptr;
    std::function<bool()> targetAlive;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    double Position() const { return position_; }
    bool HasStarted() const { return started_; }
    int EffectiveLoops() const { return duration > 0.f ? loops : 1; }
    bool IsInfinite() const { return EffectiveLoops() < 0; }
    double PlayDuration() const; // loops included, delay excluded; infinite when repeating forever
    double TotalDuration() const; // delay + PlayDuration
    bool IsComplete() const { return !IsInfinite() && position_ >= TotalDuration(); }
    bool IsLost() const { return lost_; }

    // Moves to an absolute position (clamped to the tween's length) and shows it.
    // With fire set, update and completion callbacks run; without, it only positions.
    void MoveTo(double position, bool fire);
    // Moves to the end (of the current cycle when repeating forever) and completes.
    void Complete();
    // Back to the start values, ready to play again from time 0.
    void Rewind();

    virtual bool TargetAlive() const;
    virtual bool UsesTarget(const void* key) const { return key != nullptr && key == target; }
    bool HasId(const std::string& value) const { return !id.empty() && id == value; }

protected:
    // Shows the play position `to` (delay excluded); `from` is where it was, or kBeforeStart.
    virtual void Render(double from, double to, bool fire) = 0;
    virtual void OnRewind() { }
    LoopPoint Locate(double playPosition) const;
    void MarkLost() { lost_ = true; }

private:
    double position_ = 0.0;
    bool started_ = false;
    bool completeFired_ = false;
    bool lost_ = false;
};

} // namespace engine
