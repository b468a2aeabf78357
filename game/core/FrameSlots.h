#pragma once
#include "engine/event/Event.h"
#include "game/core/FrameSlot.h"
#include <array>
#include <functional>

// The per-frame handlers, one ordered list per slot. A frame calls the slots in their
// order and, within a slot, the handlers in the order they were added. The whole table
// is taken as it was when the frame began: a piece spawned during the frame gets its
// first call in the next one, a handler removed during the frame is still called in it.
class FrameSlots {
public:
    using Watch = std::function<void(FrameSlot, const void* owner)>;

    engine::Event<>& operator[](FrameSlot slot) { return slots_[static_cast<std::size_t>(slot)]; }
    const engine::Event<>& operator[](FrameSlot slot) const { return slots_[static_cast<std::size_t>(slot)]; }

    void Invoke() const;
    // One frame as Invoke, telling `watch` whose handler comes next (tests of the frame order).
    void Invoke(const Watch& watch) const;
    void Clear();
    bool HasHandlers() const;
    std::size_t Count() const;

private:
    using Table = std::array<engine::Event<>, kFrameSlotCount>;

    Table slots_;
};
