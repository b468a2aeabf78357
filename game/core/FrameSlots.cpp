#include "game/core/FrameSlots.h"

// Copies of an event share its list, and a change during the frame copies the list it
// changes, so the copied table is the frame as it began.
void FrameSlots::Invoke() const
{
    const Table frame = slots_;
    for (const auto& slot : frame)
        if (slot.HasHandlers()) slot.Invoke();
}

void FrameSlots::Invoke(const Watch& watch) const
{
    const Table frame = slots_;
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i].InvokeWatched([&](const void* owner) { watch(static_cast<FrameSlot>(i), owner); });
}

void FrameSlots::Clear()
{
    for (auto& slot : slots_) slot.Clear();
}

bool FrameSlots::HasHandlers() const
{
    for (const auto& slot : slots_)
        if (slot.HasHandlers()) return true;
    return false;
}

std::size_t FrameSlots::Count() const
{
    std::size_t count = 0;
    for (const auto& slot : slots_) count += slot.Count();
    return count;
}
