#pragma once
#include "engine/tween/TweenSettings.h"
#include <functional>

namespace engine {

class SequenceCore;

// Handle to a timeline of tweens, intervals and callbacks. Build it before it first
// plays (the frame after it was made); later additions are refused with a warning.
// A tween put into a sequence is driven by it: Pause, Play, Goto and Kill on the
// tween's own handle do nothing then.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // Together with the item appended, joined or inserted last.
    Sequence& Join(const TweenHandle& tween);
    // At an absolute time of the timeline.
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    // At the start, moving everything else later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    Sequence(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : TweenSettings(manager, index, generation)
    { }
    SequenceCore* Editable() const;
};

} // namespace engine
