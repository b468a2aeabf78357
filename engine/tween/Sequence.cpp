/*
 * Builds up a sequence through chainable calls. Tweens are passed to the manager's Adopt with a
 * placement, while intervals and callbacks change the SequenceCore directly once Editable has
 * agreed. A call that cannot be applied changes nothing and still returns the sequence, so a chain
 * carries on.
 */
#include "engine/tween/Sequence.h"
#include "engine/log/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"
#include <algorithm>
#include <utility>

namespace engine {

SequenceCore* Sequence::Editable() const
{
    // Null for a missing core and for one of another type; both are skipped without a warning.
    auto* core = dynamic_cast<SequenceCore*>(Core());
    // Contents are fixed once playing starts or a parent holds the sequence, so building has to be
    // finished before either.
    if (core != nullptr && (core->HasStarted() || core->nested)) {
        Debug::LogWarning("Tweens: a sequence that already plays or is nested cannot take more; ignored");
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Append(const TweenHandle& tween)
{
    if (manager_ != nullptr) manager_->Adopt(*this, tween, TweenManager::Placement::Append, 0.0);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween)
{
    if (manager_ != nullptr) manager_->Adopt(*this, tween, TweenManager::Placement::Join, 0.0);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween)
{
    // Only this placement passes a time of its own; the others pass 0.
    if (manager_ != nullptr) manager_->Adopt(*this, tween, TweenManager::Placement::Insert, atSeconds);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween)
{
    if (manager_ != nullptr) manager_->Adopt(*this, tween, TweenManager::Placement::Prepend, 0.0);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // A negative interval counts as 0, so the requested length is never below the current one.
    if (SequenceCore* core = Editable()) core->ExtendTo(core->Length() + std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (SequenceCore* core = Editable()) core->ShiftAll(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // Uses the length at this moment, so the callback lands after what has been added so far.
    if (SequenceCore* core = Editable()) core->AddCallback(core->Length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    // Times before the start are moved to 0.
    if (SequenceCore* core = Editable()) core->AddCallback(std::max(atSeconds, 0.f), std::move(callback));
    return *this;
}

} // namespace engine
