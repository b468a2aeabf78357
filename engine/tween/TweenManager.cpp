/*
 * Owns the tweens and sequences, advances them and frees them when they end. Cores live in slots
 * addressed by index and generation, and active_ lists the slots to advance. Killing happens in
 * two steps: KillTree marks a core and makes its handles stale, then Sweep frees it once the
 * outermost BusyScope ends, so a callback can kill the very tween that is calling it. Once adopted
 * by a sequence, a tween leaves active_ and is moved and freed through its parent.
 */
#include "engine/tween/TweenManager.h"
#include "engine/log/Debug.h"
#include "engine/tween/SequenceCore.h"
#include <algorithm>

namespace engine {

namespace {
constexpr int kDefaultTweens = 200;
constexpr int kDefaultSequences = 50;
} // namespace

TweenManager::TweenManager() { SetCapacity(kDefaultTweens, kDefaultSequences); }

TweenManager::~TweenManager() = default;

TweenManager::BusyScope::~BusyScope()
{
    // Scopes nest when a callback calls Kill or Goto during Advance; the sweep waits for the last
    // one to close.
    if (--manager_.busy_ == 0) manager_.Sweep();
}

// Capacities reserve room and set the point at which CountIn warns; they do not refuse tweens.
void TweenManager::SetCapacity(int tweens, int sequences)
{
    tweenCapacity_ = std::max(tweens, 0);
    sequenceCapacity_ = std::max(sequences, 0);
    const auto total = static_cast<std::size_t>(tweenCapacity_ + sequenceCapacity_);
    slots_.reserve(total);
    free_.reserve(total);
    active_.reserve(total);
}

Tween TweenManager::MakeTween(std::unique_ptr<TweenCore> core, float duration, Ease ease)
{
    core->duration = std::max(duration, 0.f);
    core->ease = ease;
    core->independentUpdate = defaultIndependent_;
    // Keeps the index rather than a reference into slots_, since CountIn may reserve more room and
    // move the slots.
    const std::uint32_t index = Register(std::move(core));
    CountIn(false);
    return Tween(this, index, slots_[index].generation);
}

Sequence TweenManager::NewSequence()
{
    // Starts with zero duration; the timeline grows as items are added.
    auto core = std::make_unique<SequenceCore>();
    core->independentUpdate = defaultIndependent_;
    const std::uint32_t index = Register(std::move(core));
    CountIn(true);
    return Sequence(this, index, slots_[index].generation);
}

std::uint32_t TweenManager::Register(std::unique_ptr<TweenCore> core)
{
    std::uint32_t index = 0;
    if (free_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        // A reused slot keeps the generation raised by KillTree, so handles to its former tween do
        // not resolve to the new one.
        index = free_.back();
        free_.pop_back();
    }
    slots_[index].core = std::move(core);
    active_.push_back(index);
    return index;
}

void TweenManager::CountIn(bool sequence)
{
    int& live = sequence ? liveSequences_ : liveTweens_;
    int& capacity = sequence ? sequenceCapacity_ : tweenCapacity_;
    if (++live <= capacity) return;
    // The 201st live tween at a capacity of 200 grows it to 400; a capacity of 0 grows to 8.
    const int grown = std::max(capacity * 2, 8);
    Debug::LogWarning(std::string("Tweens: more than ") + std::to_string(capacity) +
                      (sequence ? " sequences" : " tweens") + " at once, room grown to " + std::to_string(grown));
    capacity = grown;
    SetCapacity(tweenCapacity_, sequenceCapacity_);
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime)
{
    BusyScope busy(*this);
    const double scaled = std::max(deltaTime, 0.f);
    const double unscaled = std::max(unscaledDeltaTime, 0.f);
    // Tweens made during this advance start with the next one.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Goes by index because callbacks may add tweens and reallocate active_. The core pointer
        // survives a reallocation of slots_, as the core is a separate heap object and freeing is
        // deferred by the busy scope.
        const std::uint32_t index = active_[i];
        TweenCore* core = slots_[index].core.get();
        if (core == nullptr || core->killed || core->nested || core->paused) continue;
        // Checked before moving, because MoveTo would write to the target.
        if (!core->TargetAlive()) {
            KillTree(index);
            continue;
        }
        core->MoveTo(core->Position() + (core->independentUpdate ? unscaled : scaled), true);
        // A callback may already have killed the tween; a second KillTree would raise the
        // generation again for nothing.
        if (!core->killed && (core->IsComplete() || core->IsLost())) KillTree(index);
    }
}

TweenCore* TweenManager::Resolve(std::uint32_t index, std::uint32_t generation) const
{
    if (index >= slots_.size() || slots_[index].generation != generation) return nullptr;
    TweenCore* core = slots_[index].core.get();
    // A killed core counts as gone although it stays in its slot until the sweep.
    return core != nullptr && !core->killed ? core : nullptr;
}

void TweenManager::Kill(std::uint32_t index, std::uint32_t generation, bool complete)
{
    TweenCore* core = Resolve(index, generation);
    if (core == nullptr || core->nested || core->completing) return;
    BusyScope busy(*this);
    // Set before Complete, so a callback that kills this same tween returns early above instead of
    // completing it again.
    core->completing = true;
    // With a dead target the tween is killed without showing its end or running onComplete.
    // Otherwise the callbacks run before KillTree, while handles to the tween still resolve.
    if (complete && core->TargetAlive()) core->Complete();
    if (!core->killed) KillTree(index);
}

void TweenManager::Goto(std::uint32_t index, std::uint32_t generation, double seconds, bool andPlay)
{
    TweenCore* core = Resolve(index, generation);
    if (core == nullptr || core->nested) return;
    BusyScope busy(*this);
    core->paused = !andPlay;
    // Seconds exclude the delay: Goto 1 with a delay of 0.5 moves to position 1.5. No callbacks
    // fire, and reaching the end does not kill the tween; the next Advance completes it if it is
    // playing.
    core->MoveTo(std::max(core->delay, 0.f) + std::max(seconds, 0.0), false);
    if (core->IsLost()) KillTree(index);
}

template <typename Match> int TweenManager::KillMatching(Match match, bool complete)
{
    BusyScope busy(*this);
    // Victims are collected first because completion callbacks may add to active_ while it would
    // be iterated. The stored generation tells whether a victim is still the same live tween when
    // its turn comes.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> victims;
    for (std::uint32_t index : active_) {
        const TweenCore* core = slots_[index].core.get();
        if (core != nullptr && !core->killed && !core->nested && match(*core))
            victims.emplace_back(index, slots_[index].generation);
    }
    int killed = 0;
    for (auto [index, generation] : victims) {
        if (Resolve(index, generation) == nullptr) continue; // an earlier completion killed it
        Kill(index, generation, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillById(const std::string& id, bool complete)
{
    return KillMatching([&id](const TweenCore& core) { return core.HasId(id); }, complete);
}

int TweenManager::KillByTarget(const void* target, bool complete)
{
    // A sequence answers for its children, so one matching child kills the whole sequence, which
    // counts as one.
    return KillMatching([target](const TweenCore& core) { return core.UsesTarget(target); }, complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const
{
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [this](std::uint32_t index) {
        const TweenCore* core = slots_[index].core.get();
        // Nested tweens are left out even before the sweep removes them from active_; paused ones
        // are counted.
        return core != nullptr && !core->killed && !core->nested;
    }));
}

bool TweenManager::IsTweening(const void* target) const
{
    return std::any_of(active_.begin(), active_.end(), [this, target](std::uint32_t index) {
        const TweenCore* core = slots_[index].core.get();
        return core != nullptr && !core->killed && !core->nested && core->UsesTarget(target);
    });
}

TweenCore* TweenManager::NestableChild(const TweenHandle& child, const TweenCore* sequence) const
{
    TweenCore* core = Resolve(child.index_, child.generation_);
    // The index means something only in the manager that issued it; in this one it could resolve
    // to an unrelated tween.
    if (child.manager_ != this || core == nullptr) {
        Debug::LogWarning("Tweens: a sequence was given a tween that is not active; ignored");
        return nullptr;
    }
    // A sequence inside itself would recurse without end, and a child with two parents would be
    // driven and freed by both.
    if (core == sequence || core->nested || core->HasStarted()) {
        Debug::LogWarning("Tweens: a tween already playing or in a sequence cannot be added to one; ignored");
        return nullptr;
    }
    return core;
}

void TweenManager::Adopt(const TweenHandle& sequence, const TweenHandle& child, Placement placement, double at)
{
    auto* parent = dynamic_cast<SequenceCore*>(Resolve(sequence.index_, sequence.generation_));
    if (parent == nullptr) return;
    if (parent->HasStarted() || parent->nested) {
        Debug::LogWarning("Tweens: a sequence that already plays or is nested cannot take more; ignored");
        return;
    }
    TweenCore* core = NestableChild(child, parent);
    if (core == nullptr) return;
    // Append is the default. On a 3 s timeline it starts the child at 3; prepending a 1 s tween
    // moves the existing items 1 s later, places the child at 0 and makes the length 4.
    double start = parent->Length();
    if (placement == Placement::Join) start = parent->LastStart();
    if (placement == Placement::Insert) start = std::max(at, 0.0);
    if (placement == Placement::Prepend) {
        // Has to come before AddChild, or the new child would be shifted along with the rest.
        parent->ShiftAll(core->TotalDuration());
        start = 0.0;
    }
    parent->AddChild(child.index_, core, start);
    // The sweep takes the child out of active_. During an advance it is postponed, and the nested
    // flag keeps the child from being moved on its own meanwhile.
    needsSweep_ = true;
    if (busy_ == 0) Sweep();
}

// Marks the core and, for a sequence, its children recursively, which also makes the children's
// handles stale. The memory stays, since this may run inside one of the core's own callbacks.
void TweenManager::KillTree(std::uint32_t index)
{
    TweenCore* core = slots_[index].core.get();
    if (core == nullptr) return;
    core->killed = true;
    ++slots_[index].generation;
    if (auto* sequence = dynamic_cast<SequenceCore*>(core))
        for (std::uint32_t child : sequence->ChildSlots()) KillTree(child);
    needsSweep_ = true; // freed by the sweep when the surrounding BusyScope ends
}

void TweenManager::Free(std::uint32_t index)
{
    // Emptying the slot first makes a repeated Free of the same index do nothing, so the index
    // enters free_ once and the live count drops once.
    std::unique_ptr<TweenCore> core = std::move(slots_[index].core);
    if (core == nullptr) return;
    if (auto* sequence = dynamic_cast<SequenceCore*>(core.get())) {
        for (std::uint32_t child : sequence->ChildSlots()) Free(child);
        --liveSequences_;
    } else {
        --liveTweens_;
    }
    free_.push_back(index);
}

void TweenManager::Sweep()
{
    if (!needsSweep_) return;
    // Freeing a sequence also empties its children's slots, so a child still listed in active_ is
    // met below as a null core and dropped.
    needsSweep_ = false;
    std::erase_if(active_, [this](std::uint32_t index) {
        const TweenCore* core = slots_[index].core.get();
        if (core == nullptr || core->nested) return true; // freed with, or driven by, its sequence
        if (!core->killed) return false;
        Free(index);
        return true;
    });
}

} // namespace engine
